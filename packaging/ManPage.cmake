# The man page of numchart-cli carries the project's version and is gzipped at build time,
# the form Debian ships man pages in.
find_program(GZIP gzip REQUIRED)

set(man_page ${CMAKE_CURRENT_BINARY_DIR}/numchart-cli.1)
configure_file(numchart-cli.1 ${man_page} @ONLY)
add_custom_command(OUTPUT ${man_page}.gz
  COMMAND ${GZIP} --best --no-name --keep --force ${man_page}
  DEPENDS ${man_page}
  COMMENT "Compressing the man page of numchart-cli"
  VERBATIM)
add_custom_target(numchart_man_page ALL DEPENDS ${man_page}.gz)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT numchart)
