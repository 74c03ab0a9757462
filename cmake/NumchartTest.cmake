# One small test executable per unit, each run by ctest in a working directory of its own
# so that the short-lived files of one test never meet those of another.
function(numchart_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    NUMCHART_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    NUMCHART_VERSION="${PROJECT_VERSION}"
    NUMCHART_CLI_PATH="$<TARGET_FILE_DIR:numchart-cli>/numchart-cli")
  set(workdir "${CMAKE_CURRENT_BINARY_DIR}/${name}.work")
  file(MAKE_DIRECTORY "${workdir}")
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${workdir}")
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()
