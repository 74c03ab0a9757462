# numchart_precompile_headers(<target> <header>...): the target's files parse these headers
# once, from a precompiled header. A unity build (scripts/build) parses them once per batch of
# sources already: there a precompiled header costs one more compile per target than it saves.
function(numchart_precompile_headers target)
  if(CMAKE_UNITY_BUILD)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARGN})
  # GCC 12 inlines deeper with the precompiled headers and then warns falsely about the
  # bounds of std::string's copies at -O2 and above (GCC bugs 105329, 105651).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
      -Wno-stringop-overread)
  endif()
endfunction()
