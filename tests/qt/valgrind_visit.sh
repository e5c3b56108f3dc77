#!/usr/bin/env bash
# The real program under valgrind in a real X server: every navigation button is clicked and
# a calculation is run on the resistor page, then the program is asked to end (SIGTERM closes
# the main window as its close box does). Fails on any invalid access or definite leak.
# Usage: valgrind_visit.sh OHMBOX OHMBOX_SHOT LOG_DIR
set -euo pipefail
ohmbox=$1
shot=$2
logs=$3
mkdir -p "$logs"
# shellcheck source=../support/xvfb_session.sh
source "$(dirname "$0")/../support/xvfb_session.sh"
report_failed_commands
app=""
cleanup() {
  [ -n "$app" ] && kill -KILL "$app" 2>/dev/null || true
  stop_xvfb
}
trap cleanup EXIT
start_xvfb
# No session bus: nothing forks to start one while the program runs under valgrind.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent

# Every navigation button a user can click, from the main window's own table.
mapfile -t buttons < <("$shot" --list navigation)
[ "${#buttons[@]}" -gt 0 ] || { echo "ohmbox-shot listed no navigation button"; exit 1; }
# Where the controls are, in window pixels, measured with the same fonts on the same display;
# the page's controls are keyed with a "p" in front.
declare -A centre
measure() {
  local page=$1 ids=$2 prefix=$3 geometry id x y w h
  geometry=$("$shot" --page "$page" --geometry "$ids") ||
    { echo "ohmbox-shot could not measure page $page"; exit 1; }
  while read -r id x y w h; do
    [ -n "$id" ] || continue
    centre[$prefix$id]="$((x + w / 2)) $((y + h / 2))"
  done <<<"$geometry"
  for id in ${ids//,/ }; do
    [ -n "${centre[$prefix$id]:-}" ] || { echo "ohmbox-shot gave no place for control $id"; exit 1; }
  done
}
measure 102 "$(IFS=,; echo "${buttons[*]}")" ""
measure 131 1007,1008,1009 p

here=$(cd "$(dirname "$0")" && pwd)
rm -f "$logs"/valgrind-visit.*.log
app_log="$logs/valgrind-visit.out"
valgrind --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=3 \
  --suppressions="$here/valgrind-system.supp" \
  --log-file="$logs/valgrind-visit.%p.log" "$ohmbox" >"$app_log" 2>&1 &
app=$!
app_pid=$app
log="$logs/valgrind-visit.$app_pid.log"
# Why the program ended early: its own output and valgrind's report.
died() {
  echo "$1"
  echo "program output ($app_log):"
  tail -n 20 "$app_log"
  echo "valgrind log ($log):"
  tail -n 30 "$log" 2>/dev/null || true
  exit 1
}
window=$(timeout 120 xdotool search --sync --onlyvisible --name "Ohmbox V2.0" | head -n 1) || true
if [ -z "$window" ]; then
  kill -0 "$app" 2>/dev/null || died "ohmbox ended under valgrind before its main window mapped"
  died "the main window did not map within 120 s under valgrind"
fi
sleep 1

click() { xdotool mousemove --window "$window" ${centre[$1]} click 1; sleep 0.6; }
for id in "${buttons[@]}"; do click "$id"; done
click 1345
click p1007
xdotool key ctrl+a
xdotool type "100"
click p1008
xdotool key ctrl+a
xdotool type "50"
click p1009
sleep 1

kill -0 "$app" 2>/dev/null || died "ohmbox died during the visit"
kill -TERM "$app"
status=0
wait "$app" || status=$?
app=""
grep -E "ERROR SUMMARY|definitely lost|Invalid" "$log" || true
[ "$status" -eq 0 ] || { echo "valgrind reported errors (exit $status): $log"; exit 1; }
