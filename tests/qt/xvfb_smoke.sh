#!/usr/bin/env bash
# The real program in a real X server: its window maps, xdotool clicks "电阻串/并联", types two
# resistances and clicks "计 算", and a screenshot of the result is saved.
# Usage: xvfb_smoke.sh OHMBOX OHMBOX_SHOT ARTIFACT_DIR
set -euo pipefail
ohmbox=$1
shot=$2
artifacts=$3
mkdir -p "$artifacts"
# shellcheck source=../support/xvfb_session.sh
source "$(dirname "$0")/../support/xvfb_session.sh"
report_failed_commands
app=""
app_log="$artifacts/smoke-ohmbox.log"
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  stop_xvfb
}
trap cleanup EXIT
start_xvfb

# Where the controls are, in window pixels, measured with the same fonts on the same display.
declare -A centre
measure() {
  local page=$1 ids=$2 geometry id x y w h
  geometry=$("$shot" --page "$page" --geometry "$ids") ||
    { echo "ohmbox-shot could not measure page $page"; exit 1; }
  while read -r id x y w h; do
    [ -n "$id" ] || continue
    centre[$id]="$((x + w / 2)) $((y + h / 2))"
  done <<<"$geometry"
  for id in ${ids//,/ }; do
    [ -n "${centre[$id]:-}" ] || { echo "ohmbox-shot gave no place for control $id"; exit 1; }
  done
}
measure 131 1007,1008,1009,1021
measure 102 1345

# The program's own output is kept, to show why it ended if it does.
died() {
  echo "$1"
  echo "ohmbox's output ($app_log):"
  tail -n 20 "$app_log"
  exit 1
}
"$ohmbox" >"$app_log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Ohmbox V2.0" | head -n 1) || true
if [ -z "$window" ]; then
  kill -0 "$app" 2>/dev/null || died "ohmbox ended before its main window mapped"
  died "the main window did not map within 20 s"
fi

click() { xdotool mousemove --window "$window" ${centre[$1]} click 1; sleep 0.3; }
click 1345
click 1007
xdotool key ctrl+a
xdotool type "100"
click 1008
xdotool key ctrl+a
xdotool type "50"
click 1009
sleep 0.5
import -window root "$artifacts/smoke-resistor-page.png"
kill -0 "$app" 2>/dev/null || died "ohmbox died during the calculation"

# Read the chain line back the way a user would: select it and copy it.
click 1021
xdotool key ctrl+a ctrl+c
sleep 0.3
chain=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) || true
echo "chain text: $chain"
[ "$chain" = "100.00R//50.00R" ] || { echo "expected the chain 100.00R//50.00R"; exit 1; }
echo "screenshot: $artifacts/smoke-resistor-page.png"
