#!/usr/bin/env bash
# The real program in a real X server with a window manager (openbox): F9 shows the engineering
# panel (the window grows by the panel's width), the next start remembers that it was shown, and
# F9 hides it again (the window is back at its size, and that is remembered too).
# Usage: xvfb_panel.sh OHMBOX ARTIFACT_DIR
set -euo pipefail
ohmbox=$1
artifacts=$2
panel_width=460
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

start_app
base=$(width_of "$window")
xdotool key --window "$window" F9
sleep 1
shown=$(width_of "$window")
import -window "$window" "$artifacts/panel-shown.png"
[ "$shown" -eq $((base + panel_width)) ] ||
  { echo "with the panel the window is $shown px wide, not $base + $panel_width"; exit 1; }
grep -q '^visible=true' "$XDG_CONFIG_HOME/Ohmbox/ohmbox.conf" ||
  { echo "the shown panel was not remembered"; exit 1; }
stop_ohmbox

# The next start opens with the panel.
start_app
again=$(width_of "$window")
[ "$again" -eq "$shown" ] || { echo "after a restart the window is $again px wide, not $shown"; exit 1; }
xdotool key --window "$window" F9
sleep 1
hidden=$(width_of "$window")
[ "$hidden" -eq "$base" ] || { echo "hidden again the window is $hidden px wide, not $base"; exit 1; }
grep -q '^visible=false' "$XDG_CONFIG_HOME/Ohmbox/ohmbox.conf" ||
  { echo "the hidden panel was not remembered"; exit 1; }
stop_ohmbox
echo "widths: $base, with the panel $shown, after a restart $again, hidden $hidden"
echo "screenshot: $artifacts/panel-shown.png"
