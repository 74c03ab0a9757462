# The Debian package: `cpack -G DEB` in the build directory makes numchart_<version>_<arch>.deb.
set(NUMCHART_PACKAGE_MAINTAINER "numchart developers <maintainers@numchart.invalid>"
  CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numchart)
set(CPACK_PACKAGE_VENDOR "numchart maintainers")
set(CPACK_PACKAGE_CONTACT "${NUMCHART_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal numerology and astrology chart in Slovak")
# Debian wants the long description in short lines; CPack keeps the line breaks given.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Draws a one-page numerology and astrology chart for one person from the"
  "date of birth, the full name, the birth surname, the hour and the place"
  "of birth. The chart can be printed or saved as a JPEG picture."
  "numchart-cli makes the same chart from the command line, without a display;"
  "numchart-server offers it to browsers over HTTP.")
set(CPACK_STRIP_FILES ON)
# Only what this directory installs goes into the package, whatever else the tree installs.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};numchart;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NUMCHART_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the loader cannot see: Qt's platform plugins and the chart's font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# Qt's own dialogs and buttons in the user's language (Slovak among them).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/\\\\.cache/")

include(CPack)
