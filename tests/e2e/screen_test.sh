#!/usr/bin/env bash
# The window in a real X server, typed into with the keyboard: the chart it shows equals,
# pixel for pixel, the picture numchart-cli paints for the same input, and the run leaves no
# short-lived file behind.
#
#   screen_test.sh NUMCHART NUMCHART_CLI CLOSE_WINDOW WORK_DIRECTORY
#
# The screenshots stay in WORK_DIRECTORY.
set -euo pipefail

(($# == 4)) || {
  echo "usage: screen_test.sh NUMCHART NUMCHART_CLI CLOSE_WINDOW WORK_DIRECTORY" >&2
  exit 2
}
app=$1 cli=$2 closer=$3 work=$4
# shellcheck source=SCRIPTDIR/e2e-lib.sh
source "$(dirname "$0")/e2e-lib.sh"
trap stop_processes EXIT

require_tools Xvfb xdotool import convert compare
rm -rf "$work"
mkdir -p "$work"
# One locale for both programs, so that both write the date stamp alike.
export LC_ALL=C.UTF-8

start_xvfb "$work"
start_app "$app" "$work/run" "$work/numchart.log"
# Both programs take "today" from the same clock; a run across midnight would differ.
day=$(date +%F)
make_worked_example_chart "$work"
"$cli" --day 7 --month 3 --year 1968 --name "jan novak" --birth-surname kral \
  --output "$work/reference.png"
[[ $(date +%F) == "$day" ]] || fail "the date changed during the test; run it again"

crop "$work/screen-chart.png" "$chart_geometry" "$work/chart.png"
differing=$(differing_pixels "$work/chart.png" "$work/reference.png")
if [[ $differing != 0 ]]; then
  compare "$work/chart.png" "$work/reference.png" "$work/chart-difference.png" || true
  fail "the shown chart differs from numchart-cli's in $differing pixels" \
    "(see $work/chart-difference.png)"
fi

leftovers=$(ls -A "$work/run")
[[ -z $leftovers ]] || fail "the run left files behind: $leftovers"

close_app "$closer"
echo "The window's chart equals numchart-cli's; screenshots in $work"
