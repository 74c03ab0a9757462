#!/usr/bin/env bash
# The window on a scaled screen (QT_SCALE_FACTOR 1.5 and 2) in a real X server: it shows the
# chart drawn as vectors at the screen's resolution, not the picture blown up. Its dark
# pixels (the date stamp aside) agree with rsvg-convert's rendering of numchart-cli's SVG at
# the same size, at an intersection over union of at least 0.85, and better than
# numchart-cli's picture scaled up smoothly does.
#
#   scaled_window_test.sh NUMCHART NUMCHART_CLI CLOSE_WINDOW WORK_DIRECTORY
#
# Screenshots and renderings stay in WORK_DIRECTORY, one folder a scale.
set -euo pipefail

(($# == 4)) || {
  echo "usage: scaled_window_test.sh NUMCHART NUMCHART_CLI CLOSE_WINDOW WORK_DIRECTORY" >&2
  exit 2
}
app=$1 cli=$2 closer=$3 work=$4
# shellcheck source=SCRIPTDIR/e2e-lib.sh
source "$(dirname "$0")/e2e-lib.sh"
trap stop_processes EXIT

require_tools Xvfb xdotool import convert rsvg-convert
readonly scales=(1.5 2)
readonly least_overlap=0.85
# Large enough for the window at scale 2 (1366 x 1158 pixels).
readonly large_screen=2560x1600x24
# The date stamp and room for any date after it, in the chart's own pixels.
readonly date_stamp=(380 28 480 46)
rm -rf "$work"
mkdir -p "$work"
# One locale for both programs, so that both write the date stamp alike.
export LC_ALL=C.UTF-8

# Dark pixels of a picture as the white of a bilevel one, the date stamp left out.
dark_pixels() {
  local picture=$1 out=$2 box
  box=$(awk -v s="$screen_scale" '{ printf "%d,%d %d,%d", $1 * s, $2 * s, $3 * s, $4 * s }' \
    <<<"${date_stamp[*]}")
  convert "$picture" -fill white -draw "rectangle $box" -colorspace gray -threshold 50% \
    -negate -type bilevel "$out"
}

# Intersection over union of the dark pixels of two pictures of one size.
overlap() {
  local a=$1 b=$2 both either
  dark_pixels "$a" "$a.dark.png"
  dark_pixels "$b" "$b.dark.png"
  both=$(convert "$a.dark.png" "$b.dark.png" -compose multiply -composite \
    -format '%[fx:mean*w*h]' info:)
  either=$(convert "$a.dark.png" "$b.dark.png" -compose lighten -composite \
    -format '%[fx:mean*w*h]' info:)
  awk -v both="$both" -v either="$either" 'BEGIN { printf "%.3f\n", both / either }'
}

at_least() {
  awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'
}

for screen_scale in "${scales[@]}"; do
  dir=$work/scale-$screen_scale
  mkdir -p "$dir"
  start_xvfb "$dir" "$large_screen"
  export QT_SCALE_FACTOR=$screen_scale
  start_app "$app" "$dir/run" "$dir/numchart.log"
  day=$(date +%F)
  make_worked_example_chart "$dir"
  for format in svg png; do
    "$cli" --day 7 --month 3 --year 1968 --name "jan novak" --birth-surname kral \
      --output "$dir/reference.$format"
  done
  [[ $(date +%F) == "$day" ]] || fail "the date changed during the test; run it again"
  geometry=$(on_screen "$chart_geometry")
  size=${geometry%%+*}
  crop "$dir/screen-chart.png" "$geometry" "$dir/chart.png"
  rsvg-convert -w "${size%x*}" -h "${size#*x}" -b white -o "$dir/svg.png" "$dir/reference.svg"
  convert "$dir/reference.png" -filter Triangle -resize "$size!" "$dir/picture-scaled.png"

  vectors=$(overlap "$dir/chart.png" "$dir/svg.png")
  scaled_up=$(overlap "$dir/picture-scaled.png" "$dir/svg.png")
  echo "scale $screen_scale: the window's chart and the SVG overlap at $vectors," \
    "the picture scaled up at $scaled_up"
  at_least "$vectors" "$least_overlap" ||
    fail "at scale $screen_scale the window's chart overlaps the SVG at $vectors only" \
      "(see $dir)"
  ! at_least "$scaled_up" "$vectors" ||
    fail "at scale $screen_scale the window's chart is no closer to the SVG than the" \
      "picture scaled up ($vectors against $scaled_up; see $dir)"
  close_app "$closer"
  stop_processes
  xvfb_pid=""
done
echo "The window draws its chart as vectors at scales ${scales[*]}; pictures in $work"
