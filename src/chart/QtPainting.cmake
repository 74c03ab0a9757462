# Painting on a QImage: chart font, background picture, QImage canvas (QtGui only).
find_program(NUMCHART_GZIP gzip REQUIRED)
set(NUMCHART_CAPTION_FACE "/usr/share/consolefonts/Uni2-VGA8.psf.gz" CACHE FILEPATH
  "8x8 PSF1 console font for the captions of the background (Debian console-setup-linux)")
if(NOT EXISTS "${NUMCHART_CAPTION_FACE}")
  message(FATAL_ERROR "Caption face ${NUMCHART_CAPTION_FACE} not found: install console-setup-linux")
endif()

# The face is built into the program; the generated source stays in the build tree.
set(numchart_caption_face_cpp "${CMAKE_CURRENT_BINARY_DIR}/CaptionFacePsf1.cpp")
add_custom_command(
  OUTPUT "${numchart_caption_face_cpp}"
  COMMAND "${CMAKE_COMMAND}" "-DGZIP=${NUMCHART_GZIP}" "-DFONT_GZ=${NUMCHART_CAPTION_FACE}"
          "-DOUTPUT=${numchart_caption_face_cpp}" -DFUNCTION=CaptionFacePsf1
          -P "${PROJECT_SOURCE_DIR}/cmake/EmbedPsfFont.cmake"
  DEPENDS "${NUMCHART_CAPTION_FACE}" "${PROJECT_SOURCE_DIR}/cmake/EmbedPsfFont.cmake"
  COMMENT "Embedding the caption face"
  VERBATIM)

add_library(numchart_chart_qt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ChartFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlyphCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QImageCanvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitmapFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Background.cpp
  "${numchart_caption_face_cpp}")
target_link_libraries(numchart_chart_qt PUBLIC numchart_records Qt6::Gui)
target_include_directories(numchart_chart_qt PUBLIC ${PROJECT_SOURCE_DIR}/src)
