# Fails when a library includes a header of a layer above it, or when a Qt-free layer includes
# a Qt header or links Qt. Run as:
#   cmake -DSOURCE_DIR=<src> -DLINKS_FILE=<links.cmake> -P CheckLayers.cmake
# where the links file (CMakeLists.txt beside this one writes it) sets link_folders to the folders
# of src/ with targets, and for each targets_<folder> to its targets and links_<folder> to what
# they link.
cmake_minimum_required(VERSION 3.25)

# The allowed arrows, written down once: each folder of src/ and the folders it may include.
set(layers_records records)
set(layers_numerology records numerology)
set(layers_Cina records Cina)
set(layers_chart records numerology Cina chart)
set(layers_painting records numerology Cina chart painting)
set(layers_svg records numerology Cina chart svg)
set(layers_run records numerology Cina chart run)
set(layers_texts records numerology Cina chart texts)
set(layers_comparison records numerology Cina chart texts comparison)
set(layers_document records numerology Cina chart svg run texts comparison document)
set(layers_pages records numerology Cina chart svg run texts comparison document pages)
set(layers_output records numerology Cina chart painting svg run texts comparison document output)
set(layers_report records numerology Cina chart painting svg run texts comparison document output
  report)
set(layers_offscreen records numerology Cina chart painting svg run texts comparison document
  output offscreen)
set(layers_register records numerology Cina chart painting svg run texts comparison document
  output register)
# The front ends stand side by side: none includes another.
set(layers_window records numerology Cina chart painting svg run texts comparison document
  output report offscreen register window)
set(layers_cli records numerology Cina chart painting svg run texts comparison document
  output report offscreen register cli)
set(layers_server records numerology Cina chart painting svg run texts comparison document
  pages output report offscreen server)
# The browser's front end draws nothing itself: it runs only what is free of Qt.
set(layers_browser records numerology Cina chart svg run texts comparison document pages browser)
# Everything below the front ends but painting, output and report stays free of Qt: it runs in
# a browser too.
set(qt_free_layers records numerology Cina chart svg run texts comparison document pages
  browser)

if(NOT DEFINED SOURCE_DIR OR NOT DEFINED LINKS_FILE)
  message(FATAL_ERROR "Run as: cmake -DSOURCE_DIR=<src> -DLINKS_FILE=<links.cmake> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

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
    elseif(line MATCHES "^#include <(Q|q[a-z0-9_]*\\.h>)" AND layer IN_LIST qt_free_layers)
      list(APPEND violations "${source}: ${line} (${layer} is free of Qt)")
    endif()
  endforeach()
endforeach()

# What the targets of a Qt-free folder link: no Qt, and of this project's libraries only those of
# other Qt-free folders, so that nothing brings Qt in from further down.
include("${LINKS_FILE}")
set(qt_using_targets "")
foreach(folder IN LISTS link_folders)
  if(NOT folder IN_LIST qt_free_layers)
    list(APPEND qt_using_targets ${targets_${folder}})
  endif()
endforeach()
foreach(layer IN LISTS qt_free_layers)
  foreach(library IN LISTS links_${layer})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
    if(library MATCHES "(^|::|/|-l|lib)Qt[0-9]*(::|[A-Z])")
      list(APPEND violations "${layer} links ${library} (${layer} is free of Qt)")
    elseif(library IN_LIST qt_using_targets)
      list(APPEND violations "${layer} links ${library}, a library that may use Qt")
    endif()
  endforeach()
endforeach()

if(violations)
  list(REMOVE_DUPLICATES violations)
  list(LENGTH violations count)
  list(JOIN violations "\n" report)
  message(NOTICE "${report}")
  message(FATAL_ERROR "${count} includes and links against the layers")
endif()
list(LENGTH sources count)
list(JOIN qt_free_layers ", " qt_free)
message(STATUS "${count} files keep to the layers; ${qt_free} include and link no Qt")
