# The Debian package: `cpack -G DEB` in a build folder, or tools/make-deb.
# Its library dependencies are read from the programs themselves; the music
# needs a General MIDI SoundFont besides.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvennel)
set(CPACK_PACKAGE_VENDOR "Corvennel developers")
set(CPACK_PACKAGE_CONTACT "Corvennel developers <dev@corvennel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person 3D maze game with a maze editor")
set(CPACK_PACKAGE_DESCRIPTION
  "Walk the textured corridors of each numbered level, find the exit door and\n\
walk through it; the next level follows. Ten levels ship with the game. The\n\
built-in maze editor paints levels cell by cell and saves them in the\n\
player's own data folder, and corvennel-tool checks, replays, draws,\n\
generates and solves level files from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | sf2-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
