# Debian's machine-readable copyright file, made from LICENSE: the licence is named by its
# SPDX identifier and its text follows, indented as the format asks.
set(NUMCHART_SPDX_LICENSE MIT)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence_text)
string(STRIP "${licence_text}" licence_text)
string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REGEX REPLACE "\n" "\n " licence_text "${licence_text}")
set(copyright_file ${CMAKE_CURRENT_BINARY_DIR}/copyright)
file(WRITE ${copyright_file}
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: numchart\n"
  "Upstream-Contact: ${NUMCHART_PACKAGE_MAINTAINER}\n"
  "\n"
  "Files: *\n"
  "Copyright: 2026 numchart developers\n"
  "License: ${NUMCHART_SPDX_LICENSE}\n"
  " ${licence_text}\n")
install(FILES ${copyright_file} DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT numchart)
