#!/usr/bin/env bash
# The real program in a real X server with a window manager (openbox); xclip reads the clipboard. On the information page
# (no panel) F9 does nothing; on the RC filter page it shows the engineering panel and the
# window grows by the pane. In a window half as large again, dragging the border between page
# and pane widens the pane, and the
# next start remembers both that the panel was shown and how wide its pane was; F9 hides it
# again (the window is back at its size, and that is remembered too). After a computation, F6
# takes the keyboard to the panel's table and Ctrl+C copies it with its header.
# Usage: xvfb_panel.sh OHMBOX OHMBOX_SHOT ARTIFACT_DIR
set -euo pipefail
ohmbox=$1
shot=$2
artifacts=$3
pane_width=520 # the pane's width at zoom 1
drag=120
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
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
}
width_of() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {split($2, s, "x"); print s[1]}'; }
height_of() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {split($2, s, "x"); print s[2]}'; }
conf() { cat "$XDG_CONFIG_HOME/Ohmbox/ohmbox.conf"; }

# The RC filter's navigation button, where the window shows it at zoom 1.
nav=$("$shot" --page 102 --geometry 1363) || { echo "ohmbox-shot could not measure the main window"; exit 1; }
read -r _ nx ny nw nh <<<"$nav"
[ -n "${nh:-}" ] || { echo "ohmbox-shot gave no place for control 1363: '$nav'"; exit 1; }
open_rc_filter() {
  xdotool mousemove --window "$window" $((nx + nw / 2)) $((ny + nh / 2)) click 1
  sleep 0.5
}
# The RC filter's R and C fields and its compute button, in window pixels at zoom 1.
fields=$("$shot" --page 158 --geometry 1322,1321,1324) || { echo "ohmbox-shot could not measure page 158"; exit 1; }
click_at() { # ID: the middle of that control
  read -r _ x y w h < <(grep "^$1 " <<<"$fields")
  xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 1
  sleep 0.2
}

start_app
base=$(width_of "$window")
xdotool key --window "$window" F9
sleep 0.5
[ "$(width_of "$window")" -eq "$base" ] ||
  { echo "F9 on the information page changed the width to $(width_of "$window")"; exit 1; }
open_rc_filter
xdotool key --window "$window" F9
sleep 1
shown=$(width_of "$window")
import -window "$window" "$artifacts/panel-shown.png"
[ "$shown" -eq $((base + pane_width)) ] ||
  { echo "with the panel the window is $shown px wide, not $base + $pane_width"; exit 1; }
conf | grep -q '^visible=true' || { echo "the shown panel was not remembered"; exit 1; }

# A computation, then F6 from the page to the panel and Ctrl+C in its table.
click_at 1322
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" 10000
click_at 1321
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" 1000
click_at 1324
sleep 0.5
import -window "$window" "$artifacts/panel-computed.png"
xdotool key --window "$window" F6
sleep 0.3
xdotool key --window "$window" ctrl+c
sleep 0.5
copied=$(xclip -o -selection clipboard 2>/dev/null || true)
header=$(head -n 1 <<<"$copied")
[ "${header%%$'\t'*}" = "元件" ] ||
  { echo "F6 and Ctrl+C did not copy the panel's table with its header: '$copied'"; exit 1; }
rows=$(grep -c . <<<"$copied")
[ "$rows" -ge 3 ] || { echo "the copied table has $rows lines: '$copied'"; exit 1; }

# The window half as large again (the page never shrinks below its normal size, so at the
# normal size the border has nowhere to go), then the border between page and pane dragged to
# the left.
high=$(height_of "$window")
xdotool windowsize --sync "$window" $((shown * 3 / 2)) $((high * 3 / 2)) >/dev/null 2>&1 ||
  xdotool windowsize "$window" $((shown * 3 / 2)) $((high * 3 / 2))
sleep 1
shown=$(width_of "$window")
border=$((base * 3 / 2 + 3))
middle=$(($(height_of "$window") / 2))
xdotool mousemove --window "$window" "$border" "$middle" mousedown 1
sleep 0.2
for step in 1 2 3 4; do
  xdotool mousemove --window "$window" $((border - drag * step / 4)) "$middle"
  sleep 0.1
done
xdotool mouseup 1
sleep 0.5
import -window "$window" "$artifacts/panel-dragged.png"
[ "$(width_of "$window")" -eq "$shown" ] || { echo "the drag resized the window"; exit 1; }
remembered=$(conf | awk -F= '/^102\\panel=/ {print $2}')
[ -n "$remembered" ] && [ "$remembered" -gt "$pane_width" ] ||
  { echo "the pane's width was not remembered wider than $pane_width: '${remembered:-}'"; conf; exit 1; }
stop_ohmbox

# The next start opens on the information page, without the pane; the RC filter page shows it
# as wide as it was left.
start_app
again=$(width_of "$window")
open_rc_filter
with_pane=$(width_of "$window")
[ $((with_pane - shown)) -le 3 ] && [ $((shown - with_pane)) -le 3 ] ||
  { echo "after a restart the window with the pane is $with_pane px wide, not $shown"; exit 1; }
import -window "$window" "$artifacts/panel-restarted.png"
xdotool key --window "$window" F9
sleep 1
hidden=$(width_of "$window")
[ "$hidden" -eq "$again" ] || { echo "hidden again the window is $hidden px wide, not $again"; exit 1; }
conf | grep -q '^visible=false' || { echo "the hidden panel was not remembered"; exit 1; }
stop_ohmbox
echo "widths: $base, with the panel $shown, the pane remembered at $remembered px (zoom 1);"
echo "after a restart $again, with the pane $with_pane, hidden $hidden"
echo "screenshots: $artifacts/panel-shown.png, panel-computed.png, panel-dragged.png,"
echo "  panel-restarted.png"
