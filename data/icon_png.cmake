# Renders the SVG icon to a square PNG of `size` pixels at `png`, for menus and icon files
# that cannot draw SVG.
find_program(ZOLT_RSVG_CONVERT rsvg-convert REQUIRED)

function(zolt_icon_png size png)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${ZOLT_RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
            ${PROJECT_SOURCE_DIR}/data/zolt.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/data/zolt.svg VERBATIM)
endfunction()
