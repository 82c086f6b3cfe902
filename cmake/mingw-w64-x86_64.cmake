# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain, the
# "posix" threads flavour (g++-mingw-w64-x86-64-posix): its libstdc++ has
# std::thread, std::mutex and std::condition_variable, which GCC 12's
# "win32" flavour lacks. The flavour is named explicitly so that the
# alternatives system cannot swap it.
#
# TARNU_WINDOWS_PREFIX (environment or cache): the folder the SDL libraries
# were installed to by scripts/build-windows.sh; CMake and pkg-config look
# for Windows libraries there and only there.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARNU_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARNU_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARNU_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TARNU_MINGW}-windres)
set(CMAKE_AR ${TARNU_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TARNU_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT TARNU_WINDOWS_PREFIX AND DEFINED ENV{TARNU_WINDOWS_PREFIX})
  set(TARNU_WINDOWS_PREFIX $ENV{TARNU_WINDOWS_PREFIX})
endif()
set(TARNU_WINDOWS_PREFIX "${TARNU_WINDOWS_PREFIX}" CACHE PATH "Where the Windows builds of the SDL libraries are")
# Try-compiles run in projects of their own; they need the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARNU_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${TARNU_MINGW} ${TARNU_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the prefix's .pc files, never the build machine's. Every
# link names the prefix's libraries by relative paths (windows/relative-link.sh),
# so where the prefix lies does not change the order of a program's DLLs.
if(TARNU_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${TARNU_WINDOWS_PREFIX}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
  get_filename_component(TARNU_WINDOWS_PREFIX_REAL "${TARNU_WINDOWS_PREFIX}" ABSOLUTE)
  foreach(lang C CXX)
    set(CMAKE_${lang}_LINKER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/windows/relative-link.sh ${TARNU_WINDOWS_PREFIX_REAL})
  endforeach()
endif()

# The compiler's C and C++ run-time libraries go inside each program and
# DLL; its threads library stays a DLL (libwinpthread-1.dll), shipped beside
# them (cmake/Windows.cmake). The linker writes no time into a program or
# DLL: the same sources give the same bytes on any machine, any day.
set(TARNU_MINGW_LINK "-static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${TARNU_MINGW_LINK}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${TARNU_MINGW_LINK}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${TARNU_MINGW_LINK}")
