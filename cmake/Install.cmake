# `cmake --install BUILD [--prefix PREFIX]`, with DESTDIR for staged installs:
#
#   bin/tarnu                                 launcher (packaging/tarnu-launcher.in)
#   bin/tarnu-replay                          the replay driver
#   libexec/tarnu/tarnu                       the game itself, started by the launcher
#   share/tarnu/{bmp,viones,sfx}              artwork and sounds, read-only
#   share/tarnu/fonts                         the fonts and their licence, read-only
#   share/applications/tarnu.desktop          menu entry
#   share/icons/hicolor/64x64/apps/tarnu.png  the program icon
#   share/metainfo/example.tarnu.Tarnu.metainfo.xml  the entry in software centres
#   share/man/man6/tarnu.6, tarnu-replay.6    the manual pages
#
# The Debian package moves the first four to Debian's places for games
# (CMAKE_INSTALL_BINDIR=games, LIBEXECDIR=lib/games, DATADIR=share/games);
# the menu entry, icon, metainfo and manual pages stay under share/.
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
install(FILES packaging/tarnu.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${TARNU_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/64x64/apps)
install(FILES packaging/man/tarnu.6 packaging/man/tarnu-replay.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The metainfo names this version and the day it was made: the day of
# SOURCE_DATE_EPOCH when set (a release: its commit's), else today.
string(TIMESTAMP TARNU_RELEASE_DATE "%Y-%m-%d" UTC)
# Its name is the game's id there, the project's domain backwards.
set(TARNU_APPSTREAM_ID example.tarnu.Tarnu)
set(TARNU_METAINFO ${CMAKE_BINARY_DIR}/generated/${TARNU_APPSTREAM_ID}.metainfo.xml)
configure_file(packaging/tarnu.metainfo.xml.in ${TARNU_METAINFO} @ONLY)
install(FILES ${TARNU_METAINFO} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
