# numchart_precompile_headers(<target> <header>...): the target's files parse these headers
# once, from a precompiled header.
function(numchart_precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  # GCC 12 inlines deeper with the precompiled headers and then warns falsely about the
  # bounds of std::string's copies at -O2 and above (GCC bugs 105329, 105651).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
      -Wno-stringop-overread)
  endif()
endfunction()
