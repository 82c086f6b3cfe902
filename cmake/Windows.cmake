# The Windows release, built with cmake/mingw-w64-x86_64.cmake:
#
#   tarnu.exe         a windowed program (no console), with the icon
#   tarnu-replay.exe  a console program, for scripts and their traces
#   *.dll             the SDL libraries of TARNU_WINDOWS_PREFIX, and the
#                     compiler's threads library
#   bmp\ viones\ sfx\ the artwork and sounds
#   fonts\            the fonts and their licences
#   LEEME.txt         how to start it and where the record is kept
#
# `cmake --install` lays them out in one folder, the folder the game runs
# in and keeps RECORD.TXT in; `cpack` (the target `package`) zips that
# folder as dist/tarnu-VERSION-windows-x86_64.zip.

set_target_properties(tarnu PROPERTIES WIN32_EXECUTABLE TRUE)

# The icon: the window icon stored in the game, written out by the build
# machine's tarnu-icon-png and turned into an .ico of the usual sizes.
find_program(TARNU_MAGICK convert REQUIRED)
set(TARNU_ICON_PNG ${CMAKE_BINARY_DIR}/generated/tarnu.png)
set(TARNU_ICON_ICO ${CMAKE_BINARY_DIR}/generated/tarnu.ico)
add_custom_command(OUTPUT ${TARNU_ICON_ICO}
  COMMAND tarnu-icon-png ${TARNU_ICON_PNG}
  COMMAND ${TARNU_MAGICK} ${TARNU_ICON_PNG} -define icon:auto-resize=64,48,32,16 ${TARNU_ICON_ICO}
  DEPENDS $<TARGET_FILE:tarnu-icon-png>
  COMMENT "Writing the program icon as .ico"
  VERBATIM)
add_custom_target(tarnu_icon DEPENDS ${TARNU_ICON_ICO})

foreach(program tarnu tarnu-replay)
  set(TARNU_RC_NAME ${program})
  set(rc ${CMAKE_BINARY_DIR}/generated/${program}.rc)
  configure_file(packaging/windows/tarnu.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${TARNU_ICON_ICO})
  target_sources(${program} PRIVATE ${rc})
  add_dependencies(${program} tarnu_icon)
endforeach()

# LEEME.txt as Notepad reads it on every Windows: CR LF, UTF-8 with its mark.
file(READ packaging/windows/LEEME.txt TARNU_LEEME)
string(REPLACE "\n" "\r\n" TARNU_LEEME "${TARNU_LEEME}")
string(ASCII 239 187 191 TARNU_UTF8_MARK)
file(WRITE ${CMAKE_BINARY_DIR}/generated/LEEME.txt "${TARNU_UTF8_MARK}${TARNU_LEEME}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/windows/LEEME.txt)

install(TARGETS tarnu tarnu-replay RUNTIME DESTINATION .)
# The SDL libraries, and the compiler's threads library that they and the
# programs use.
file(GLOB TARNU_WINDOWS_DLLS ${TARNU_WINDOWS_PREFIX}/bin/*.dll)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
  OUTPUT_VARIABLE TARNU_WINPTHREAD_DLL OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT IS_ABSOLUTE "${TARNU_WINPTHREAD_DLL}")
  message(FATAL_ERROR "The compiler has no libwinpthread-1.dll")
endif()
list(APPEND TARNU_WINDOWS_DLLS ${TARNU_WINPTHREAD_DLL})
install(FILES ${TARNU_WINDOWS_DLLS} ${CMAKE_BINARY_DIR}/generated/LEEME.txt DESTINATION .)
install(DIRECTORY ${TARNU_RUNTIME_DIR}/bmp ${TARNU_RUNTIME_DIR}/viones ${TARNU_RUNTIME_DIR}/sfx
  DESTINATION . FILES_MATCHING PATTERN "*.bmp" PATTERN "*.wav")
install(DIRECTORY ${TARNU_RUNTIME_DIR}/fonts DESTINATION . FILES_MATCHING PATTERN "*.ttf" PATTERN "LICENSE-*.txt")

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tarnu)
set(CPACK_PACKAGE_FILE_NAME tarnu-${TARNU_VERSION}-windows-x86_64)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/dist)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
