add_library(numchart_chart_qt STATIC ${CMAKE_CURRENT_LIST_DIR}/Canvas.h)
set_target_properties(numchart_chart_qt PROPERTIES LINKER_LANGUAGE CXX)
target_link_libraries(numchart_chart_qt PUBLIC numchart_records Qt6::Gui)
