# ZOLT_RELEASE_DATE: the day of the last commit, for the software-centre entry and the manual
# page. Taken from SOURCE_DATE_EPOCH when the build sets it (a Debian build does), so two
# builds of one commit write the same date; outside a git tree without it, today.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    RESULT_VARIABLE result OUTPUT_VARIABLE epoch ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(result EQUAL 0 AND epoch MATCHES "^[0-9]+$")
      set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    endif()
  endif()
endif()
string(TIMESTAMP ZOLT_RELEASE_DATE "%Y-%m-%d" UTC)
