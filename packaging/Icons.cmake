# Renders the hand-drawn SVG icon into the PNG sizes of the hicolor theme at build time,
# and builds them into the library numchart_icon for a window run from the build tree.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/numchart.svg)
set(icon_tree ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icon_pngs)
foreach(size 16 32 48 64 128 256)
  set(icon_dir ${icon_tree}/${size}x${size}/apps)
  add_custom_command(OUTPUT ${icon_dir}/numchart.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size}
            --output ${icon_dir}/numchart.png ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND icon_pngs ${icon_dir}/numchart.png)
  install(FILES ${icon_dir}/numchart.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    COMPONENT numchart)
endforeach()
install(FILES ${icon_svg}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  COMPONENT numchart)

add_library(numchart_icon STATIC AppIcon.cpp)
target_include_directories(numchart_icon PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(numchart_icon PUBLIC Qt6::Gui)
qt_add_resources(numchart_icon numchart_icon_images
  PREFIX /numchart/icons
  BASE ${icon_tree}
  FILES ${icon_pngs})
