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
app=""
cleanup() {
  [ -n "$app" ] && kill -KILL "$app" 2>/dev/null || true
  stop_xvfb
}
trap cleanup EXIT
start_xvfb
# No session bus: nothing forks to start one while the program runs under valgrind.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent

buttons=(1344 1372 1345 1360 1361 1362 1363 1364 1365 1368 1366 1367 1369 1370 1371 1375 1374 1373 1355)
declare -A centre
ids=$(IFS=,; echo "${buttons[*]}")
while read -r id x y w h; do centre[$id]="$((x + w / 2)) $((y + h / 2))"; done < <(
  QT_QPA_PLATFORM=xcb "$shot" --page 102 --geometry "$ids")
while read -r id x y w h; do centre[p$id]="$((x + w / 2)) $((y + h / 2))"; done < <(
  QT_QPA_PLATFORM=xcb "$shot" --page 131 --geometry 1007,1008,1009)

here=$(cd "$(dirname "$0")" && pwd)
rm -f "$logs"/valgrind-visit.*.log
valgrind --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=3 \
  --suppressions="$here/valgrind-system.supp" \
  --log-file="$logs/valgrind-visit.%p.log" "$ohmbox" >/dev/null 2>&1 &
app=$!
app_pid=$app
window=$(timeout 120 xdotool search --sync --onlyvisible --name "Ohmbox V2.0" | head -n 1)
[ -n "$window" ] || { echo "the main window did not map"; exit 1; }
sleep 1

click() { xdotool mousemove --window "$window" ${centre[$1]} click 1; sleep 0.6; }
for id in "${buttons[@]}"; do click "$id"; done
click 1345
click p1007; xdotool key ctrl+a; xdotool type "100"
click p1008; xdotool key ctrl+a; xdotool type "50"
click p1009
sleep 1

kill -TERM "$app"
status=0
wait "$app" || status=$?
app=""
log="$logs/valgrind-visit.$app_pid.log"
grep -E "ERROR SUMMARY|definitely lost|Invalid" "$log" || true
[ "$status" -eq 0 ] || { echo "valgrind reported errors (exit $status): $log"; exit 1; }
