# Installs the build into a fresh prefix and checks what a desktop, a software centre and man
# need is there and valid.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(desktop share/applications/${APP_ID}.desktop)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
set(manual share/man/man1/zolt.1)
set(svg share/icons/hicolor/scalable/apps/zolt.svg)
foreach(path bin/zolt ${desktop} ${metainfo} ${manual} ${svg})
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
execute_process(COMMAND test -x ${PREFIX}/bin/zolt RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "bin/zolt is not executable")
endif()

# Runs a validator on an installed file; any complaint on its output fails.
function(expect_clean path)
  execute_process(COMMAND ${ARGN} ${PREFIX}/${path}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0 OR out MATCHES "error:|warning:" OR NOT err STREQUAL "")
    message(FATAL_ERROR "${ARGV1} on ${path}: ${out}${err}")
  endif()
endfunction()
expect_clean(${desktop} ${DESKTOP_FILE_VALIDATE})
expect_clean(${metainfo} ${APPSTREAMCLI} validate --no-net --pedantic)
expect_clean(${manual} ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
             ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z)

# A software centre finds the menu entry through the metainfo's id and launchable.
file(READ ${PREFIX}/${metainfo} text)
foreach(element "<id>${APP_ID}</id>"
        "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  string(FIND "${text}" "${element}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${metainfo} lacks ${element}")
  endif()
endforeach()

file(READ ${PREFIX}/${svg} icon)
if(NOT icon MATCHES "^<svg ")
  message(FATAL_ERROR "the icon is not an SVG image")
endif()

# Each PNG must be as large as its folder says: the PNG header's width and height.
foreach(size ${ICON_SIZES})
  set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/zolt.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "not installed: ${png}")
  endif()
  file(READ ${png} header HEX LIMIT 24)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${side}" 2 -1 side)
  string(LENGTH "${side}" digits)
  math(EXPR padding "8 - ${digits}")
  string(REPEAT "0" ${padding} zeros)
  set(expected "89504e470d0a1a0a0000000d49484452${zeros}${side}${zeros}${side}")
  if(NOT header STREQUAL expected)
    message(FATAL_ERROR "${png} is not a ${size}x${size} PNG image: ${header}")
  endif()
endforeach()
