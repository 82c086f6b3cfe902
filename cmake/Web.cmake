# The browser build, configured by scripts/build-web.sh with Emscripten:
#
#   dist/index.html, tarnu.css, *.js of web/     the page (web/)
#   dist/tarnu.js, tarnu.wasm                    the game
#   dist/tarnu-data.js, tarnu.data               its runtime files (pictures, sounds, fonts), packed
#   dist/manifest.webmanifest, icon-*.png        installing it (the icons: the game's own, enlarged)
#   dist/service-worker.js                       every file above kept for playing offline
#   tarnu-replay.js, tarnu-replay.wasm           the replay driver for Node, run in runtime/
#
# The game runs in the page's folder /tarnu, where the packed files unpack.

set(TARNU_WEB_DIST ${CMAKE_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${TARNU_WEB_DIST})
set(TARNU_WEB_PAGE_DIR ${PROJECT_SOURCE_DIR}/web)

set(TARNU_WEB_LIBRARIES "" CACHE PATH "Where scripts/build-web.sh installed SDL2 and its libraries for the browser")

# What SDL2's own JavaScript calls (its sound starts at the first click or key).
set(TARNU_SDL2_HELPERS --js-library ${TARNU_WEB_PAGE_DIR}/sdl2-helpers.js
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"tarnu_sdl2_helpers\"]")

# The page's game plays a replay script given in its address.
file(GLOB REPLAY_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/replay/*.cpp)
list(FILTER REPLAY_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(tarnu_replay STATIC ${REPLAY_SOURCES})
target_include_directories(tarnu_replay PUBLIC ${PROJECT_SOURCE_DIR}/tools/replay)
target_link_libraries(tarnu_replay PUBLIC tarnu_game tarnu_platform)

add_executable(tarnu ${PROJECT_SOURCE_DIR}/src/main_browser.cpp)
target_link_libraries(tarnu PRIVATE tarnu_game tarnu_platform tarnu_replay)
target_link_options(tarnu PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=[\"addRunDependency\",\"removeRunDependency\",\"FS\",\"ENV\"]"
  ${TARNU_SDL2_HELPERS})
set_target_properties(tarnu PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${TARNU_WEB_DIST})
add_dependencies(tarnu tarnu_assets)

# The runtime folders, as the native build lays them out, in one package the
# page loads before the game starts. Packed from inside the site's folder:
# the packer writes the package's name as given into tarnu-data.js, and a
# build folder's path there would make every release's site different
# (pack_runtime.cmake says what else keeps two builds the same).
string(REPLACE ";" "," TARNU_WEB_PACKED_FOLDERS "${TARNU_RUNTIME_FOLDERS}")
add_custom_command(
  OUTPUT ${TARNU_WEB_DIST}/tarnu.data ${TARNU_WEB_DIST}/tarnu-data.js
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
    ${CMAKE_COMMAND} "-DPACKAGER=${PYTHON3};${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py"
    -DRUNTIME=${TARNU_RUNTIME_DIR} -DFOLDERS=${TARNU_WEB_PACKED_FOLDERS}
    -P ${PROJECT_SOURCE_DIR}/cmake/web/pack_runtime.cmake
  WORKING_DIRECTORY ${TARNU_WEB_DIST}
  DEPENDS tarnu_assets ${PROJECT_SOURCE_DIR}/cmake/web/pack_runtime.cmake
  COMMENT "Packing the runtime files for the page"
  VERBATIM)
add_custom_target(tarnu_web_data ALL DEPENDS ${TARNU_WEB_DIST}/tarnu.data ${TARNU_WEB_DIST}/tarnu-data.js)

set(TARNU_WEB_PAGE_FILES tarnu.css tarnu-page.js page-layout.js page-typing.js page-install.js)
set(TARNU_WEB_PAGE_OUTPUTS "")
foreach(file ${TARNU_WEB_PAGE_FILES})
  add_custom_command(
    OUTPUT ${TARNU_WEB_DIST}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${TARNU_WEB_PAGE_DIR}/${file} ${TARNU_WEB_DIST}/${file}
    DEPENDS ${TARNU_WEB_PAGE_DIR}/${file}
    VERBATIM)
  list(APPEND TARNU_WEB_PAGE_OUTPUTS ${TARNU_WEB_DIST}/${file})
endforeach()

# The game's icon, as the window shows it, for the page and for a home screen.
include(${TARNU_HOST_BUILD}/tarnu-host-tools.cmake)
set(TARNU_WEB_ICONS "64" "192" "512" "512 maskable")
foreach(icon ${TARNU_WEB_ICONS})
  string(REPLACE " " ";" args "${icon}")
  set(words ${args})
  list(REVERSE words)
  string(REPLACE ";" "-" name "${words}")
  add_custom_command(
    OUTPUT ${TARNU_WEB_DIST}/icon-${name}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TARNU_WEB_DIST}
    COMMAND tarnu-icon-png ${TARNU_WEB_DIST}/icon-${name}.png ${args}
    DEPENDS $<TARGET_FILE:tarnu-icon-png>
    VERBATIM)
  list(APPEND TARNU_WEB_PAGE_OUTPUTS ${TARNU_WEB_DIST}/icon-${name}.png)
endforeach()

add_custom_target(tarnu_web_page ALL DEPENDS ${TARNU_WEB_PAGE_OUTPUTS})

# Last, the files that name the others: the page (with the version and the
# sizes its progress bar counts), the manifest and the service worker (each
# file's digest; its cache named after the version). Written at every build
# (it takes a moment), so they always match the rest.
add_custom_target(tarnu_web_site ALL
  COMMAND ${TARNU_SYSTEM_PYTHON3} ${PROJECT_SOURCE_DIR}/cmake/web/write_site.py ${TARNU_WEB_PAGE_DIR}
          ${TARNU_WEB_DIST} ${TARNU_VERSION}
  COMMENT "Writing the page, its manifest and its service worker"
  VERBATIM)
add_dependencies(tarnu_web_site tarnu tarnu_web_data tarnu_web_page)

# The replay driver under Node reads and writes the real files of the folder
# it runs in, like the native one.
add_executable(tarnu-replay ${PROJECT_SOURCE_DIR}/tools/replay/main.cpp)
target_link_libraries(tarnu-replay PRIVATE tarnu_replay tarnu_version)
# Loaded at once: this Emscripten would fetch() its .wasm by file name, which
# Node's own fetch does not take.
target_link_options(tarnu-replay PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0)
set_target_properties(tarnu-replay PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(tarnu-replay tarnu_assets)

# Text measured in the page's fonts, to compare with the native build.
add_executable(tarnu-caption-sizes ${PROJECT_SOURCE_DIR}/tools/caption-sizes/main.cpp)
target_link_libraries(tarnu-caption-sizes PRIVATE tarnu_platform)
target_link_options(tarnu-caption-sizes PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
set_target_properties(tarnu-caption-sizes PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The yardstick of the start-up benchmark, built the same way.
add_executable(tarnu-bare-window ${PROJECT_SOURCE_DIR}/bench/bare_window.cpp)
target_link_libraries(tarnu-bare-window PRIVATE PkgConfig::SDL2)
target_link_options(tarnu-bare-window PRIVATE -sENVIRONMENT=web -sEXIT_RUNTIME=1 ${TARNU_SDL2_HELPERS})
set_target_properties(tarnu-bare-window PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_custom_command(TARGET tarnu-bare-window POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/bench/web/bare.html ${TARNU_WEB_PAGE_DIR}/tarnu.css
          ${CMAKE_BINARY_DIR}/bench/
  VERBATIM)

# The replay scenarios of tests/replay/, through the replay driver under Node:
# the traces must be the native ones, byte for byte.
find_program(TARNU_NODE node REQUIRED)
include(CTest)
file(GLOB TARNU_WEB_REPLAY_SCENARIOS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/replay/*.replay)
foreach(scenario ${TARNU_WEB_REPLAY_SCENARIOS})
  get_filename_component(name ${scenario} NAME_WE)
  add_test(NAME web.replay.${name}
    COMMAND ${CMAKE_COMMAND} "-DREPLAY=${TARNU_NODE};$<TARGET_FILE:tarnu-replay>" -DSCENARIO=${scenario}
            -DRUNTIME=${TARNU_RUNTIME_DIR} -DWORK=${CMAKE_BINARY_DIR}/replay-work/${name}
            -P ${PROJECT_SOURCE_DIR}/tests/replay/run_scenario.cmake)
endforeach()
