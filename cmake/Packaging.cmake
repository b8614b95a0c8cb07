# The Debian package: what `cmake --install` puts in place (the program, the
# UCI engine, the desktop entry, the icons and the FEN file type), built with
# `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME kolvar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kolvar")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chess game in Polish: against a friend or the computer")
set(CPACK_PACKAGE_DESCRIPTION
  "Kolvar is a chess game for the desktop. Two people can play each other on one board, one "
  "person can play the computer with either colour, or the computer can play both sides while "
  "you watch, stop it and step through the game. Its texts are Polish.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY kolvar)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kolvar developers <kolvar@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps; what it loads at
# run time is named here: the X11 platform plugin, Qt's Polish texts and the fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins (>= 6.4), qt6-translations-l10n (>= 6.4), fonts-liberation, fonts-dejavu-core")

include(CPack)
