# `cmake --install BUILD [--prefix PREFIX]`, with DESTDIR for staged installs:
#
#   bin/tarnu                                 launcher (packaging/tarnu-launcher.in)
#   bin/tarnu-replay                          the replay driver
#   libexec/tarnu/tarnu                       the game itself, started by the launcher
#   share/tarnu/{bmp,viones,sfx}              artwork and sounds, read-only
#   share/tarnu/fonts                         the fonts and their licence, read-only
#   share/applications/tarnu.desktop          menu entry
#   share/icons/hicolor/64x64/apps/tarnu.png  the program icon
#
# The game runs in the folder it reads its assets from and writes RECORD.TXT
# to; the launcher makes that the player's data folder, so a packaged install
# never needs write access to the prefix.
include(GNUInstallDirs)

# The menu icon is the window icon stored in the game, written out as PNG.
set(TARNU_ICON_PNG ${CMAKE_BINARY_DIR}/generated/tarnu.png)
add_custom_command(OUTPUT ${TARNU_ICON_PNG}
  COMMAND tarnu-icon-png ${TARNU_ICON_PNG}
  DEPENDS tarnu-icon-png
  COMMENT "Writing the program icon as PNG"
  VERBATIM)
add_custom_target(tarnu_icon ALL DEPENDS ${TARNU_ICON_PNG})

# The launcher finds the game and the assets relative to itself.
file(RELATIVE_PATH TARNU_LAUNCHER_TO_GAME
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tarnu/tarnu)
file(RELATIVE_PATH TARNU_LAUNCHER_TO_ASSETS
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tarnu)
configure_file(packaging/tarnu-launcher.in ${CMAKE_BINARY_DIR}/generated/tarnu @ONLY)

install(PROGRAMS ${CMAKE_BINARY_DIR}/generated/tarnu DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tarnu-replay RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tarnu RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tarnu)
install(DIRECTORY ${TARNU_RUNTIME_DIR}/bmp ${TARNU_RUNTIME_DIR}/viones ${TARNU_RUNTIME_DIR}/sfx
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnu
  FILES_MATCHING PATTERN "*.bmp" PATTERN "*.wav")
install(DIRECTORY ${TARNU_RUNTIME_DIR}/fonts DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnu
  FILES_MATCHING PATTERN "*.ttf" PATTERN "LICENSE-*.txt")
install(FILES packaging/tarnu.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TARNU_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
