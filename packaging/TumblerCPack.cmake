# The Debian package, built with `cpack -G DEB` in the build folder.
# Included from the top-level CMakeLists.txt once every target is defined.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumbler)
set(CPACK_PACKAGE_VERSION ${Tumbler_VERSION})
set(CPACK_PACKAGE_VENDOR Corvane)
set(CPACK_PACKAGE_CONTACT "Corvane <tumbler@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice game of the 10,000 family for up to six players")
set(CPACK_PACKAGE_DESCRIPTION "\
Tumbler is a desktop dice game for up to six seats, each played by a person
at the keyboard, by the computer at one of four skill levels, or left empty.
Every turn opens with a roll of six dice: set aside the dice that score, then
roll the rest again or bank the points of the turn, and be the first to reach
10,000. It keeps a table of the ten best results and has context help for
every control.

The package also holds tumbler-sim, a tournament simulator that plays the
computer skills against each other with the same rules code.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The DEB generator installs with this prefix and stages through DESTDIR, so
# the desktop entry's Exec line, made at install time, names /usr/games/tumbler.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Corvane <tumbler@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.com/tumbler/)
# dpkg-shlibdeps names the Qt libraries the binaries link to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Native Wayland windows (without it Qt still runs through XWayland); xdg-open for
# the About box's links; Qt's own buttons in German and French.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils, qt6-translations-l10n")

include(CPack)
