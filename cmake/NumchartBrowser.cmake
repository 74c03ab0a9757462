# The browser build (NUMCHART_BROWSER, under emcmake): the Qt-free libraries and the browser
# module, compiled by emscripten. Exceptions are on: the run and the texts refuse by throwing,
# and without them the first throw would end the module.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "NUMCHART_BROWSER builds with emscripten: run scripts/build-offline")
endif()
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# nlohmann/json is headers only; emscripten's sysroot has none, so the system's are copied
# into the build tree rather than putting all of /usr/include on the compiler's path.
find_path(NUMCHART_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
  REQUIRED)
set(numchart_json_copy "${PROJECT_BINARY_DIR}/json-include")
file(COPY "${NUMCHART_JSON_INCLUDE}/nlohmann" DESTINATION "${numchart_json_copy}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${numchart_json_copy}")
