# Checks of the server's man page and systemd unit with their tools, skipped where missing.
numchart_validate(packaging_server_man_page groff -man -Tutf8 -ww -z ${CMAKE_CURRENT_BINARY_DIR}/numchart-server.1)
set_tests_properties(packaging_server_man_page PROPERTIES FAIL_REGULAR_EXPRESSION "warning|error")
# systemd-analyze wants the program the unit starts: the copy it checks starts this build's.
add_test(NAME packaging_server_unit
  COMMAND sh -c "command -v systemd-analyze >/dev/null || exit 77
    mkdir -p \"$2\" && sed \"s|/usr/bin/numchart-server|\\\"$1\\\"|\" \"$3\" >\"$2/numchart-server@8080.service\"
    exec systemd-analyze verify --man=no \"$2/numchart-server@8080.service\""
    sh $<TARGET_FILE:numchart-server> ${CMAKE_CURRENT_BINARY_DIR}/unit-check
    ${CMAKE_CURRENT_SOURCE_DIR}/server/numchart-server@.service)
set_tests_properties(packaging_server_unit PROPERTIES SKIP_RETURN_CODE 77
  FAIL_REGULAR_EXPRESSION "[Uu]nknown|[Ii]nvalid|[Ff]ailed|not found|[Ww]arning")
