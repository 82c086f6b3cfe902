# The browser build's pictures, sounds and fonts: the asset builder runs on
# the build machine, so they come from a native build of the project
# (TARNU_HOST_BUILD, its build folder, with the target tarnu_assets built):
# its runtime folders, copied, and its source of the stored pictures,
# compiled here. Defines tarnu_assets and tarnu_stored_pictures, as assets/
# does for a native build.
set(TARNU_HOST_BUILD "" CACHE PATH "A native build folder of this project, its assets built")
set(TARNU_HOST_STORED_SOURCE ${TARNU_HOST_BUILD}/generated/stored_pictures.cpp)
if(NOT EXISTS ${TARNU_HOST_STORED_SOURCE})
  message(FATAL_ERROR "The browser build needs TARNU_HOST_BUILD: a native build folder with its assets built "
                      "(cmake --build FOLDER --target tarnu_assets)")
endif()

set(TARNU_HOST_RUNTIME ${TARNU_HOST_BUILD}/runtime)
set(TARNU_RUNTIME_FOLDERS "")
foreach(folder bmp viones sfx fonts)
  if(EXISTS ${TARNU_HOST_RUNTIME}/${folder})
    list(APPEND TARNU_RUNTIME_FOLDERS ${folder})
  endif()
endforeach()
set(TARNU_ASSET_STAMP ${CMAKE_BINARY_DIR}/runtime-copied.stamp)
file(GLOB_RECURSE TARNU_HOST_RUNTIME_FILES CONFIGURE_DEPENDS ${TARNU_HOST_RUNTIME}/bmp/* ${TARNU_HOST_RUNTIME}/viones/*
     ${TARNU_HOST_RUNTIME}/sfx/* ${TARNU_HOST_RUNTIME}/fonts/*)
set(TARNU_COPY_COMMANDS "")
foreach(folder ${TARNU_RUNTIME_FOLDERS})
  list(APPEND TARNU_COPY_COMMANDS COMMAND ${CMAKE_COMMAND} -E copy_directory ${TARNU_HOST_RUNTIME}/${folder}
       ${TARNU_RUNTIME_DIR}/${folder})
endforeach()
# The DejaVu files hold thousands of glyphs the game never draws, and the page
# downloads every byte: its copies keep those of Windows-1252 and Latin-1
# (cmake/web/subset_font.py), which draw the same pixels. The Liberation
# files stay whole: their licence lets no changed copy keep the name.
find_program(TARNU_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(TARNU_SYSTEM_PYTHON3 python3 REQUIRED)
execute_process(COMMAND ${TARNU_SYSTEM_PYTHON3} -c "import fontTools.subset" RESULT_VARIABLE no_fonttools
                OUTPUT_QUIET ERROR_QUIET)
if(no_fonttools)
  message(FATAL_ERROR "${TARNU_SYSTEM_PYTHON3} has no fontTools (Debian: python3-fonttools)")
endif()
file(GLOB TARNU_HOST_DEJAVU_FILES ${TARNU_HOST_RUNTIME}/fonts/DejaVu*.ttf)
foreach(font ${TARNU_HOST_DEJAVU_FILES})
  get_filename_component(name ${font} NAME)
  list(APPEND TARNU_COPY_COMMANDS COMMAND ${TARNU_SYSTEM_PYTHON3} ${PROJECT_SOURCE_DIR}/cmake/web/subset_font.py
       ${font} ${TARNU_RUNTIME_DIR}/fonts/${name})
endforeach()
add_custom_command(
  OUTPUT ${TARNU_ASSET_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TARNU_RUNTIME_DIR}
  ${TARNU_COPY_COMMANDS}
  COMMAND ${CMAKE_COMMAND} -E touch ${TARNU_ASSET_STAMP}
  DEPENDS ${TARNU_HOST_RUNTIME_FILES} ${PROJECT_SOURCE_DIR}/cmake/web/subset_font.py
  COMMENT "Copying the native build's pictures, sounds and fonts"
  VERBATIM)
add_custom_target(tarnu_assets DEPENDS ${TARNU_ASSET_STAMP})

add_library(tarnu_stored_pictures STATIC ${TARNU_HOST_STORED_SOURCE})
target_include_directories(tarnu_stored_pictures PUBLIC ${PROJECT_SOURCE_DIR}/src)
