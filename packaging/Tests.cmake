# Validates the desktop metadata and the man page with their tools where those are
# installed (skipped otherwise), and checks the icons the window gets. desktop-file-validate
# and groff report some mistakes and still exit 0: their tests fail on the words as well.
function(numchart_validate name tool)
  add_test(NAME ${name}
    COMMAND sh -c "command -v ${tool} >/dev/null || exit 77; exec \"$@\"" sh ${tool} ${ARGN})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

numchart_validate(packaging_desktop_file desktop-file-validate
  ${CMAKE_CURRENT_SOURCE_DIR}/numchart.desktop)
set_tests_properties(packaging_desktop_file PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")
numchart_validate(packaging_metainfo appstreamcli validate --no-net
  ${CMAKE_CURRENT_SOURCE_DIR}/sk.numchart.numchart.metainfo.xml)
numchart_validate(packaging_man_page groff -man -Tutf8 -ww -z ${CMAKE_CURRENT_BINARY_DIR}/numchart-cli.1)
set_tests_properties(packaging_man_page PROPERTIES FAIL_REGULAR_EXPRESSION "warning|error")

include(server/ServerTests.cmake)
