# Test programs are grouped: one a library floor or an environment that differs (offscreen Qt
# widgets, databases, the built programs, a printer). Each group is one executable with the
# shared main (tests/support/TestMain.cpp) and, outside a unity build, precompiled gtest and Qt
# headers. Every test file stays a ctest test of its own, named after the file: it runs its
# group with a filter for the file's test suites, so `ctest -R` selects as before and a
# suite's costly fixture (a PostgreSQL server, a batch of 1,000 charts) still serves all of
# its tests in one process. Cases that need what a machine may lack (a PostgreSQL server, mount
# rights) run as a ctest test of their own, the only kind that may end skipped.

# The exit status of a test program whose tests passed but for some that skipped
# (tests/support/TestMain.cpp).
set(numchart_test_skipped_status 77)

# The shared main, once for each kind of Qt application a group needs.
foreach(application IN ITEMS none gui widgets)
  add_library(numchart_test_main_${application} STATIC
    ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_link_libraries(numchart_test_main_${application} PUBLIC GTest::gtest)
  target_compile_definitions(numchart_test_main_${application} PRIVATE
    NUMCHART_TEST_SKIPPED_STATUS=${numchart_test_skipped_status})
endforeach()
target_compile_definitions(numchart_test_main_none PRIVATE NUMCHART_TEST_APPLICATION=0)
target_compile_definitions(numchart_test_main_gui PRIVATE NUMCHART_TEST_APPLICATION=1)
target_link_libraries(numchart_test_main_gui PUBLIC Qt6::Gui)
target_compile_definitions(numchart_test_main_widgets PRIVATE NUMCHART_TEST_APPLICATION=2)
target_link_libraries(numchart_test_main_widgets PUBLIC Qt6::Widgets)

set(numchart_test_headers_none <gtest/gtest.h> <filesystem> <fstream> <string> <vector>)
set(numchart_test_headers_gui ${numchart_test_headers_none} <QImage> <QString>)
set(numchart_test_headers_widgets ${numchart_test_headers_gui} <QApplication> <QTest>
  <QWidget>)

# numchart_add_test_group(GROUP APPLICATION none|gui|widgets LIBS ...): an empty test
# program that numchart_add_test fills.
function(numchart_add_test_group group)
  cmake_parse_arguments(ARG "" "APPLICATION" "LIBS" ${ARGN})
  add_executable(${group})
  target_link_libraries(${group} PRIVATE numchart_test_main_${ARG_APPLICATION} ${ARG_LIBS})
  target_include_directories(${group} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${group} PRIVATE
    NUMCHART_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    NUMCHART_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    NUMCHART_VERSION="${PROJECT_VERSION}"
    NUMCHART_CLI_PATH="$<TARGET_FILE_DIR:numchart-cli>/numchart-cli")
  numchart_precompile_headers(${group} ${numchart_test_headers_${ARG_APPLICATION}})
endfunction()

# The gtest filter that selects the suites a test file defines: "Suite.*" for TEST and
# TEST_F, "*/Suite.*" for a parameterised suite's instances.
function(numchart_suite_filter out)
  set(patterns)
  foreach(source IN LISTS ARGN)
    # A suite added to the file configures again, so its filter never misses it.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${CMAKE_CURRENT_SOURCE_DIR}/${source} text)
    string(REGEX MATCHALL "(TEST|TEST_F)\\([ \n]*[A-Za-z0-9_]+" plain "${text}")
    foreach(match IN LISTS plain)
      string(REGEX REPLACE ".*\\([ \n]*" "" suite "${match}")
      list(APPEND patterns "${suite}.*")
    endforeach()
    string(REGEX MATCHALL "TEST_P\\([ \n]*[A-Za-z0-9_]+" parameterised "${text}")
    foreach(match IN LISTS parameterised)
      string(REGEX REPLACE ".*\\([ \n]*" "" suite "${match}")
      list(APPEND patterns "*/${suite}.*" "${suite}.*")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES patterns)
  if(NOT patterns)
    message(FATAL_ERROR "${ARGN}: no test suites found")
  endif()
  list(JOIN patterns ":" filter)
  set(${out} "${filter}" PARENT_SCOPE)
endfunction()

# numchart_add_test(NAME GROUP group SOURCES ... [LABEL unit|process|e2e] [MAY_SKIP]
#                   [SKIPPABLE SUFFIX FILTER]...): the test file's sources join the group's
# program; ctest runs its suites under the file's name. A test that skips fails, unless it is
# one that may: the whole file's with MAY_SKIP (every test needs what may be missing), or the
# cases of a SKIPPABLE filter, which run apart as the test NAME_SUFFIX and leave the file's
# test without them. A skipped ctest test ran no failing case: a failure wins over any skip.
function(numchart_add_test name)
  cmake_parse_arguments(ARG "MAY_SKIP" "GROUP;LABEL" "SOURCES;SKIPPABLE" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  target_sources(${ARG_GROUP} PRIVATE ${ARG_SOURCES})
  numchart_suite_filter(filter ${ARG_SOURCES})
  set(skippable_tests)
  set(skippable_filters)
  while(ARG_SKIPPABLE)
    list(POP_FRONT ARG_SKIPPABLE suffix skippable_filter)
    if(NOT skippable_filter)
      message(FATAL_ERROR "${name}: SKIPPABLE ${suffix} lacks its filter")
    endif()
    add_test(NAME ${name}_${suffix}
      COMMAND $<TARGET_FILE:${ARG_GROUP}> --gtest_filter=${skippable_filter})
    list(APPEND skippable_tests ${name}_${suffix})
    list(APPEND skippable_filters ${skippable_filter})
    set_property(GLOBAL APPEND PROPERTY numchart_filters_of_${ARG_GROUP} ${skippable_filter})
  endwhile()
  if(skippable_filters)
    list(JOIN skippable_filters ":" left_out)
    string(APPEND filter "-${left_out}")
  endif()
  add_test(NAME ${name} COMMAND $<TARGET_FILE:${ARG_GROUP}> --gtest_filter=${filter})
  set_property(GLOBAL APPEND PROPERTY numchart_filters_of_${ARG_GROUP} ${filter})
  set_tests_properties(${name} ${skippable_tests} PROPERTIES
    LABELS ${ARG_LABEL}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
  if(ARG_MAY_SKIP)
    list(APPEND skippable_tests ${name})
  endif()
  if(skippable_tests)
    set_tests_properties(${skippable_tests} PROPERTIES
      SKIP_RETURN_CODE ${numchart_test_skipped_status})
  endif()
endfunction()

# After every test file is added: each group's tests run exactly once under the file filters.
function(numchart_check_test_filters)
  foreach(group IN LISTS ARGN)
    get_property(filters GLOBAL PROPERTY numchart_filters_of_${group})
    add_test(NAME ${group}_filters
      COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/support/check_test_filters.py
        $<TARGET_FILE:${group}> ${filters})
    set_tests_properties(${group}_filters PROPERTIES LABELS unit TIMEOUT 60)
  endforeach()
endfunction()

# After every target is made: the test that no two sources of a target (a library, a test
# program, a fuzz target) clash by a name in an anonymous namespace, whatever the unity build's
# batches (tests/support/check_anonymous_names.py). The sources are listed here, one a line.
function(numchart_check_anonymous_names)
  set(listing "")
  set(directories ${PROJECT_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(below DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${below})
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        if(source MATCHES "\\.(cpp|cc|cxx)$" AND NOT source MATCHES "^\\$<")
          cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
          string(APPEND listing "${target}\t${source}\n")
        endif()
      endforeach()
    endforeach()
  endwhile()
  file(WRITE ${PROJECT_BINARY_DIR}/target-sources.txt "${listing}")
  add_test(NAME anonymous_names
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/support/check_anonymous_names.py
      ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/target-sources.txt)
  add_test(NAME check_anonymous_names_test
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/support/check_anonymous_names_test.py)
  set_tests_properties(anonymous_names check_anonymous_names_test PROPERTIES
    LABELS unit TIMEOUT 60)
endfunction()
