#!/usr/bin/env bash
# The real program in a real X server with a window manager (openbox): the main window resized
# to twice its size draws the page twice as large (the height of a text line measured in a
# screenshot), and the next start comes back at that size.
# Usage: xvfb_zoom.sh OHMBOX OHMBOX_SHOT ARTIFACT_DIR
set -euo pipefail
ohmbox=$1
shot=$2
artifacts=$3
mkdir -p "$artifacts"
# shellcheck source=../support/xvfb_session.sh
source "$(dirname "$0")/../support/xvfb_session.sh"
report_failed_commands
trap stop_xvfb EXIT
start_xvfb
start_openbox
start_app() {
  start_ohmbox "$ohmbox"
  window=$OHMBOX_WINDOW
}
size_of() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'; }
# The bounding box of the dark pixels (the text) inside a rectangle of a screenshot: "WxH+X+Y".
text_box() {
  convert "$1" -crop "$2" +repage -colorspace gray -threshold 55% -format '%@' info:
}

# The forum link of the information page, where the window shows it at zoom 1.
link=$("$shot" --page 143 --geometry 1113) || { echo "ohmbox-shot could not measure page 143"; exit 1; }
read -r _ lx ly lw lh <<<"$link"
[ -n "${lh:-}" ] || { echo "ohmbox-shot gave no place for control 1113: '$link'"; exit 1; }

start_app
base=$(size_of "$window")
bw=${base%x*}
bh=${base#*x}
import -window "$window" "$artifacts/zoom-1x.png"
box1=$(text_box "$artifacts/zoom-1x.png" "${lw}x${lh}+${lx}+${ly}")

xdotool windowsize "$window" $((bw * 2)) $((bh * 2))
sleep 1
grown=$(size_of "$window")
[ "$grown" = "$((bw * 2))x$((bh * 2))" ] || { echo "the window manager gave $grown"; exit 1; }
import -window "$window" "$artifacts/zoom-2x.png"
box2=$(text_box "$artifacts/zoom-2x.png" "$((lw * 2))x$((lh * 2))+$((lx * 2))+$((ly * 2))")
h1=$(cut -d+ -f1 <<<"$box1" | cut -dx -f2)
h2=$(cut -d+ -f1 <<<"$box2" | cut -dx -f2)
w1=$(cut -dx -f1 <<<"$box1")
w2=$(cut -dx -f1 <<<"$box2")
echo "text at 1x: $box1, at 2x: $box2"
# Twice as tall and twice as wide, within the rounding of glyphs drawn at another size.
awk -v a="$h1" -v b="$h2" 'BEGIN { exit !(a > 4 && b >= 1.8 * a && b <= 2.25 * a) }' ||
  { echo "the text is $h1 px tall at 1x and $h2 px at 2x"; exit 1; }
awk -v a="$w1" -v b="$w2" 'BEGIN { exit !(a > 20 && b >= 1.85 * a && b <= 2.15 * a) }' ||
  { echo "the text is $w1 px wide at 1x and $w2 px at 2x"; exit 1; }
stop_ohmbox

# The next start comes back at the size the window was left at.
start_app
again=$(size_of "$window")
echo "sizes: $base, then $grown, after a restart $again"
[ "$again" = "$grown" ] || { echo "the window came back at $again, not $grown"; exit 1; }
stop_ohmbox
echo "screenshots: $artifacts/zoom-1x.png $artifacts/zoom-2x.png"
