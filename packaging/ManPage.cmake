# The man pages carry the project's version and are gzipped at build time, the form Debian
# ships man pages in.
find_program(GZIP gzip REQUIRED)

# Configures the page SOURCE (a path below this folder, named PROGRAM.1), gzips it and
# installs it in section 1.
function(numchart_man_page source program)
  set(man_page ${CMAKE_CURRENT_BINARY_DIR}/${program}.1)
  configure_file(${source} ${man_page} @ONLY)
  add_custom_command(OUTPUT ${man_page}.gz
    COMMAND ${GZIP} --best --no-name --keep --force ${man_page}
    DEPENDS ${man_page}
    COMMENT "Compressing the man page of ${program}"
    VERBATIM)
  add_custom_target(${program}_man_page ALL DEPENDS ${man_page}.gz)
  install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT numchart)
endfunction()

numchart_man_page(numchart-cli.1 numchart-cli)
