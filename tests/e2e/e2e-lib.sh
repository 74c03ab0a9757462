# Steps shared by the end-to-end tests: an X server of their own, the window typed into like
# a person would, screenshots. Sourced by the test scripts, which call stop_processes on exit.
# shellcheck shell=bash

readonly window_title='^Numerologicky horoskop$'
readonly wait_limit=60 # seconds for anything the tests wait for
# The button "Tlac" inside the window's client area (the form's control table): only the
# chart screen shows it; on the input screen, also while a run draws, the place is empty.
readonly tlac_geometry=75x25+97+512
readonly tlac_centre=(134 524)
# The chart label Image inside the window's client area, cropped by the scripts.
# shellcheck disable=SC2034 # used by the scripts that source this file
readonly chart_geometry=640x480+16+8

# The factor a test scales the window by (QT_SCALE_FACTOR): the geometries above are the
# form's own, on the screen they are this many times larger.
screen_scale=1

# A geometry WxH+X+Y of the form as it lies on the screen.
on_screen() {
  awk -F '[x+]' -v s="$screen_scale" '{ printf "%dx%d+%d+%d\n", $1 * s, $2 * s, $3 * s, $4 * s }' \
    <<<"$1"
}

# shellcheck source=SCRIPTDIR/../support/script-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/script-lib.sh"

xvfb_pid=""
app_pid=""
window=""

# Ends the test, in place of the plain one: what the screen showed then stays in the
# caller's work directory.
fail() {
  echo "FAIL: $*" >&2
  if [[ -n ${DISPLAY:-} && -n ${work:-} ]]; then
    import -window root "$work/screen-at-failure.png" 2>/dev/null || true
  fi
  exit 1
}

# Runs the check until it succeeds, for at most wait_limit seconds.
wait_until() {
  local what=$1 tenths=0
  shift
  until "$@"; do
    ((tenths < wait_limit * 10)) || fail "waited ${wait_limit} s for $what"
    sleep 0.1
    tenths=$((tenths + 1))
  done
}

# Starts Xvfb on a display number it picks itself, so parallel tests never share one; the
# screen is 1280x1024x24 unless given.
start_xvfb() {
  local work=$1 screen=${2:-1280x1024x24}
  : >"$work/display"
  timeout --kill-after=5 600 Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_until "Xvfb to start" test -s "$work/display"
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
}

# Starts the window in its own working directory, on the X server even where the environment
# asks Qt for offscreen windows, and waits until it is shown. Arguments after the log file go
# to the program.
start_app() {
  local app=$1 directory=$2 log=$3
  shift 3
  mkdir -p "$directory"
  (
    cd "$directory" || exit
    export QT_QPA_PLATFORM=xcb
    exec timeout --kill-after=5 600 "$app" "$@" >"$log" 2>&1
  ) &
  app_pid=$!
  window=$(timeout "$wait_limit" xdotool search --sync --onlyvisible --name "$window_title" |
    head -n 1) || fail "no window titled $window_title appeared"
  xdotool windowfocus --sync "$window"
}

type_text() {
  xdotool type --delay 20 "$1"
}

press() {
  xdotool key --delay 20 "$@"
}

# The worked example, with Enter from field to field up to "Prepocitaj" and on it.
type_worked_example() {
  type_text 7
  press Return
  type_text 3
  press Return
  type_text 1968
  press Return
  type_text "jan novak"
  press Return
  type_text kral
  press Return Return Return Return
}

# Screenshot of the window alone; without a window manager its client area is all of it.
shoot_window() {
  local out=$1 X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
}

crop() {
  convert "$1" -crop "$2" +repage "$3"
}

# The number of pixels in which two pictures of one size differ.
differing_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# True once the place of "Tlac" differs from the input screen's, that is once the run is over
# and the chart screen is shown.
chart_screen_shown() {
  local work=$1
  shoot_window "$work/poll.png"
  crop "$work/poll.png" "$(on_screen "$tlac_geometry")" "$work/poll-tlac.png"
  [[ $(differing_pixels "$work/poll-tlac.png" "$work/input-tlac.png") != 0 ]]
}

# Types the worked example (or what the named function types) into the shown input screen
# and waits for the chart screen; keeps screenshots of both screens in the work directory.
make_worked_example_chart() {
  local work=$1 typing=${2:-type_worked_example}
  shoot_window "$work/screen-input.png"
  crop "$work/screen-input.png" "$(on_screen "$tlac_geometry")" "$work/input-tlac.png"
  "$typing"
  wait_until "the chart screen" chart_screen_shown "$work"
  shoot_window "$work/screen-chart.png"
  rm -f "$work/poll.png" "$work/poll-tlac.png" "$work/input-tlac.png"
}

click_tlac() {
  xdotool mousemove --window "$window" "${tlac_centre[@]}" click 1
}

app_ended() {
  ! kill -0 "$app_pid" 2>/dev/null
}

# Asks the window to close as a window manager would and checks that the program ends well.
close_app() {
  local closer=$1 status=0
  "$closer" "$window"
  wait_until "the program to end" app_ended
  wait "$app_pid" || status=$?
  app_pid=""
  ((status == 0)) || fail "the program ended with status $status"
}

stop_processes() {
  local pid
  for pid in "$app_pid" "$xvfb_pid"; do
    if [[ -n $pid ]]; then kill -TERM "$pid" 2>/dev/null || true; fi
  done
  wait 2>/dev/null || true
}
