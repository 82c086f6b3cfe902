# SDL2 and its libraries for the browser build, as scripts/build-web.sh
# installed them (static, with their CMake packages; static builds of them
# write no pkg-config files), under the names the native build's pkg-config
# modules give them.
# SDL2_image reads and writes PNG with its own code here (stb_image and
# miniz); its package asks for libpng all the same unless a target stands in.
add_library(PNG::PNG INTERFACE IMPORTED)
foreach(package SDL2 SDL2_ttf SDL2_mixer SDL2_image)
  find_package(${package} REQUIRED CONFIG)
endforeach()
foreach(pair SDL2=SDL2 SDL2_TTF=SDL2_ttf SDL2_MIXER=SDL2_mixer SDL2_IMAGE=SDL2_image)
  string(REPLACE "=" ";" parts ${pair})
  list(GET parts 0 name)
  list(GET parts 1 package)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::${name} INTERFACE ${package}::${package}-static)
endforeach()
