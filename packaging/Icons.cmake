# Installs the icon: the SVG, and the PNG sizes the window's build renders from it.
foreach(size IN LISTS NUMCHART_ICON_SIZES)
  install(FILES ${NUMCHART_ICON_TREE}/${size}x${size}/apps/numchart.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    COMPONENT numchart)
endforeach()
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/numchart.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  COMPONENT numchart)
