# numchart-server in the package: the program, its man page, the systemd unit and the nginx
# site as an example.
set(server_man_page ${CMAKE_CURRENT_BINARY_DIR}/numchart-server.1)
configure_file(server/numchart-server.1 ${server_man_page} @ONLY)
add_custom_command(OUTPUT ${server_man_page}.gz
  COMMAND ${GZIP} --best --no-name --keep --force ${server_man_page}
  DEPENDS ${server_man_page}
  COMMENT "Compressing the man page of numchart-server"
  VERBATIM)
add_custom_target(numchart_server_man_page ALL DEPENDS ${server_man_page}.gz)

install(TARGETS numchart-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT numchart)
install(FILES ${server_man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT numchart)
install(FILES server/numchart-server@.service
  DESTINATION lib/systemd/system COMPONENT numchart)
install(FILES server/numchart-nginx.conf
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples COMPONENT numchart)
