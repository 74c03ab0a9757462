#!/usr/bin/env bash
# The window as a Slovak user on a netbook meets it: a 1024 x 600 screen, LANG=sk_SK.UTF-8,
# Qt's own options on the command line, dead keys typed into the date fields, and the save
# dialog with its preview.
#
#   slovak_window_test.sh NUMCHART NUMCHART_CLI CLOSE_WINDOW WORK_DIRECTORY
#
# The screenshots stay in WORK_DIRECTORY (save-dialog.png shows the dialog).
set -euo pipefail

(($# == 4)) || {
  echo "usage: slovak_window_test.sh NUMCHART NUMCHART_CLI CLOSE_WINDOW WORK_DIRECTORY" >&2
  exit 2
}
app=$1 cli=$2 closer=$3 work=$4
# Positions inside the window's client area (the form's control table).
readonly uloz_centre=(526 524)
readonly dialog_title='^Ulozit obrazok$'
# The picture already in the folder, in a colour the window never uses.
readonly picture_colour=tomato
# shellcheck source=SCRIPTDIR/e2e-lib.sh
source "$(dirname "$0")/e2e-lib.sh"
trap stop_processes EXIT

require_tools Xvfb xdotool import convert compare cmp locale
locale -a | grep -qx 'sk_SK.utf8' || {
  echo "SKIP: the locale sk_SK.UTF-8 is not generated (scripts/install-deps does it)" >&2
  exit 77
}
rm -rf "$work"
mkdir -p "$work"
export LC_ALL=sk_SK.UTF-8 LANG=sk_SK.UTF-8
unset LANGUAGE

# Dead keys before and inside the date fields compose nothing there; in the name they give
# "á", which shows that the keyboard composes at all.
type_with_dead_keys() {
  press dead_acute a
  type_text 7
  press Return
  press dead_acute e
  type_text 3
  press Return
  type_text 19
  press dead_caron c
  type_text 68
  press Return
  type_text "jan nov"
  press dead_acute a
  type_text k
  press Return
  type_text kral
  press Return Return Return Return
}

# How many pixels of the picture's colour a screenshot holds.
picture_pixels() {
  convert "$1" -fuzz 8% -fill black +opaque "$picture_colour" -fill white -opaque "$picture_colour" \
    -format '%[fx:round(mean*w*h)]' info:
}

start_xvfb "$work" 1024x600x24
# Were Qt to read these, the title and the place would change and no window would be found.
start_app "$app" "$work/run" "$work/numchart.log" \
  -qwindowtitle Zly -qwindowgeometry 200x100+600+450
eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
[[ "$X,$Y ${WIDTH}x$HEIGHT" == "238,21 683x579" ]] ||
  fail "the window is at $X,$Y ${WIDTH}x$HEIGHT, not whole at 238,21 on the 1024 x 600 screen"

day=$(date +%F)
make_worked_example_chart "$work" type_with_dead_keys
"$cli" --day 7 --month 3 --year 1968 --name "jan novák" --birth-surname kral \
  --output "$work/reference.png"
"$cli" --day 7 --month 3 --year 1968 --name "jan novák" --birth-surname kral \
  --output "$work/reference.jpg"
[[ $(date +%F) == "$day" ]] || fail "the date changed during the test; run it again"
crop "$work/screen-chart.png" "$chart_geometry" "$work/chart.png"
differing=$(differing_pixels "$work/chart.png" "$work/reference.png")
[[ $differing == 0 ]] ||
  fail "the chart differs from that of 7.3.1968 \"jan novák\" in $differing pixels"

# The save dialog over a folder with a picture in it: typing its name shows it beside the list.
convert -size 320x240 "xc:$picture_colour" "$work/run/obrazok.jpg"
xdotool mousemove --window "$window" "${uloz_centre[@]}" click 1
timeout "$wait_limit" xdotool search --sync --onlyvisible --name "$dialog_title" >/dev/null ||
  fail "no save dialog appeared"
import -window root "$work/save-dialog-empty.png"
[[ $(picture_pixels "$work/save-dialog-empty.png") -lt 100 ]] ||
  fail "the dialog shows the picture before it is named"
type_text obrazok.jpg
shown_picture() {
  import -window root "$work/save-dialog.png"
  [[ $(picture_pixels "$work/save-dialog.png") -gt 10000 ]]
}
wait_until "the preview of obrazok.jpg" shown_picture

# Saved over without a question: the file is now the chart.
press Return
wait_until "the dialog to close" \
  bash -c "! xdotool search --onlyvisible --name '$dialog_title' >/dev/null"
wait_until "the chart to be saved" cmp -s "$work/run/obrazok.jpg" "$work/reference.jpg"

close_app "$closer"
echo "Slovak window on a netbook screen: right; the save dialog is in $work/save-dialog.png"
