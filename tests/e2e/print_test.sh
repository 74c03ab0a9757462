#!/usr/bin/env bash
# "Tlac" in a real X server, printing into a cups-pdf queue of a private CUPS scheduler: one
# portrait page with the chart stretched into the upper half inside margins of 150 device
# pixels of the printable area, and nothing in the lower half; drawn as vectors, with no
# picture in the PDF.
#
#   print_test.sh NUMCHART PRINTER_PAGE CLOSE_WINDOW WORK_DIRECTORY
#
# The PDF, its rendering and the screenshots stay in WORK_DIRECTORY.
set -euo pipefail

(($# == 4)) || {
  echo "usage: print_test.sh NUMCHART PRINTER_PAGE CLOSE_WINDOW WORK_DIRECTORY" >&2
  exit 2
}
app=$1 printer_page=$2 closer=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/e2e-lib.sh
source "$here/e2e-lib.sh"

readonly render_dpi=50
readonly margin=150 # device pixels around the printed chart
readonly min_fill=90 # percent of the target rectangle the chart's dark pixels must span

require_tools Xvfb xdotool import convert identify lpadmin lpstat pdfinfo pdftoppm pdfimages \
  pdffonts
[[ -x /usr/lib/cups/backend/cups-pdf ]] || {
  echo "SKIP: cups-pdf is not installed" >&2
  exit 77
}

rm -rf "$work"
mkdir -p "$work"
# Short: the scheduler's socket path must fit into a socket address.
cups=$(mktemp -d /tmp/numchart-cups.XXXXXX)
out_created=""

# cups-pdf writes into the Out directory of its configuration, for the job's user.
# shellcheck disable=SC2016 # ${HOME} and ${USER} are cups-pdf's placeholders, not ours
pdf_directory() {
  local template home
  template=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
  home=$(getent passwd "$(id -un)" | cut -d: -f6)
  template=${template:-'${HOME}/PDF'}
  template=${template//'${HOME}'/$home}
  echo "${template//'${USER}'/$(id -un)}"
}
out=$(pdf_directory)

cleanup() {
  stop_processes
  "$here/private-cupsd" stop "$cups" || true
  rm -rf "$cups"
  if [[ -n $out_created ]]; then rmdir "$out" 2>/dev/null || true; fi
}
trap cleanup EXIT

"$here/private-cupsd" start "$cups" || fail "the private CUPS scheduler did not start"
export CUPS_SERVER=$cups/cups.sock
lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
lpadmin -d PDF

# The page as QPrinter reports it for this queue, like the window will see it.
read -r resolution page_left page_top page_width page_height < <(
  QT_QPA_PLATFORM=offscreen "$printer_page"
) || fail "QPrinter sees no default printer"
echo "QPrinter: $resolution dpi, printable area ${page_width}x$page_height" \
  "at ($page_left, $page_top)"

[[ -d $out ]] || out_created=yes
mkdir -p "$out"
touch "$work/before-print"

start_xvfb "$work"
start_app "$app" "$work/run" "$work/numchart.log"
make_worked_example_chart "$work"
click_tlac

job_completed() {
  [[ -n $(lpstat -W completed -o PDF 2>/dev/null) ]]
}
wait_until "the print job to complete" job_completed
shoot_window "$work/screen-after-print.png"
mapfile -t new_files < <(find "$out" -maxdepth 1 -type f -newer "$work/before-print")
((${#new_files[@]} == 1)) || fail "expected one new PDF in $out, found: ${new_files[*]}"
mv "${new_files[0]}" "$work/chart.pdf"
close_app "$closer"

pdfinfo "$work/chart.pdf" >"$work/pdfinfo.txt"
grep -qx 'Pages: *1' "$work/pdfinfo.txt" || fail "the PDF has not exactly one page"
read -r points_width points_height < <(
  sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p' "$work/pdfinfo.txt"
) || fail "pdfinfo names no page size"
grep -qx 'Page rot: *0' "$work/pdfinfo.txt" || fail "the page is rotated"
[[ ${points_width%.*} -lt ${points_height%.*} ]] || fail "the page is not portrait"

pdftoppm -r "$render_dpi" -png -singlefile "$work/chart.pdf" "$work/page"
read -r render_width render_height < <(identify -format '%w %h\n' "$work/page.png")

# The target rectangle in the rendering's pixels; right and bottom are the first pixels
# outside it.
to_render() { echo $(($1 * render_dpi / resolution)); }
left=$(to_render $((page_left + margin)))
top=$(to_render $((page_top + margin)))
right=$(to_render $((page_left + page_width - margin)))
bottom=$(to_render $((page_top + page_height / 2 - margin)))

# The bounding box of the dark pixels, as ImageMagick's trim geometry WxH+X+Y.
dark_box() {
  convert "$1" -colorspace Gray -threshold 50% -format '%@' info:
}
box=$(dark_box "$work/page.png")
[[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no chart on the page ($box)"
box_width=${BASH_REMATCH[1]} box_height=${BASH_REMATCH[2]}
box_left=${BASH_REMATCH[3]} box_top=${BASH_REMATCH[4]}
echo "page ${render_width}x$render_height at $render_dpi dpi; chart ${box}; target" \
  "($left, $top)-($right, $bottom)"

# One pixel of slack for the rounding of the rendering.
((box_left >= left - 1 && box_top >= top - 1)) || fail "the chart starts outside the margins"
((box_left + box_width <= right + 1 && box_top + box_height <= bottom + 1)) ||
  fail "the chart reaches beyond the upper half's margins"
((box_width * 100 >= (right - left) * min_fill)) || fail "the chart is too narrow"
((box_height * 100 >= (bottom - top) * min_fill)) || fail "the chart is too low"

# The darkest pixel of the lower half, after thresholding: 1 when all of it is white.
half=$((render_height / 2))
darkest_below=$(convert "$work/page.png" -gravity south -crop "${render_width}x$half+0+0" \
  -colorspace Gray -threshold 50% -format '%[fx:minima]' info:)
[[ $darkest_below == 1 ]] || fail "something dark is printed in the lower half"
# Vectors all the way through cups-pdf's Ghostscript: pdfimages lists its header only.
pdfimages -list "$work/chart.pdf" >"$work/pdfimages.txt"
(($(wc -l <"$work/pdfimages.txt") == 2)) || fail "the printed PDF holds a picture"
# The texts stay glyphs of a font. (Ghostscript's PostScript step turns the font into a
# Type 3 font without the character codes, so pdftotext finds no words in this PDF.)
pdffonts "$work/chart.pdf" >"$work/pdffonts.txt"
(($(wc -l <"$work/pdffonts.txt") > 2)) || fail "the printed PDF has no font: its texts are not text"
echo "One portrait page with the chart in its rectangle, as vectors; PDF and rendering in $work"
