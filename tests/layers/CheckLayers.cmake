# Fails when a library includes a header of a layer above it, or when a Qt-free layer
# includes Qt. Run as: cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

# The allowed arrows, written down once: each folder of src/ and the folders it may include.
set(layers_records records)
set(layers_numerology records numerology)
set(layers_Cina records Cina)
set(layers_chart records numerology Cina chart)
set(layers_painting records numerology Cina chart painting)
set(layers_run records numerology Cina chart run)
set(layers_texts records numerology Cina chart texts)
set(layers_comparison records numerology Cina chart texts comparison)
set(layers_document records numerology Cina chart run texts comparison document)
set(layers_output records numerology Cina chart painting run texts comparison document output)
set(layers_offscreen records numerology Cina chart painting run texts comparison document output
  offscreen)
set(layers_register records numerology Cina chart painting run texts comparison document output
  register)
# The front ends stand side by side: none includes another.
set(layers_window records numerology Cina chart painting run texts comparison document
  output offscreen register window)
set(layers_cli records numerology Cina chart painting run texts comparison document
  output offscreen register cli)
set(layers_server records numerology Cina chart painting run texts comparison document
  output offscreen server)
# The calculation, the walk over the stream and the documents stay free of Qt.
set(qt_free_layers records numerology Cina chart document)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(violations "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" layer "${source}")
  if(NOT DEFINED layers_${layer})
    list(APPEND violations "${source}: the folder ${layer} has no place in the layers")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^#include ")
  foreach(line IN LISTS includes)
    if(line MATCHES "^#include \"([A-Za-z]+)/")
      if(NOT CMAKE_MATCH_1 IN_LIST layers_${layer})
        list(APPEND violations "${source}: ${line} (${layer} may not use ${CMAKE_MATCH_1})")
      endif()
    elseif(line MATCHES "^#include <Q" AND layer IN_LIST qt_free_layers)
      list(APPEND violations "${source}: ${line} (${layer} is free of Qt)")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n" report)
  message(FATAL_ERROR "Includes against the layers:\n${report}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files keep to the layers")
