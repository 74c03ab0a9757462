# numchart-server in the package: the program, its man page, the systemd unit and the nginx
# site as an example.
numchart_man_page(server/numchart-server.1 numchart-server)

install(TARGETS numchart-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT numchart)
install(FILES server/numchart-server@.service
  DESTINATION lib/systemd/system COMPONENT numchart)
install(FILES server/numchart-nginx.conf
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples COMPONENT numchart)
