#!/usr/bin/env bash
# Start-up benchmark (not a test): time from exec to the main window mapped, and peak resident
# memory, median of N runs (default 10), for Ohmbox and for a minimal Qt dialog built here as
# the floor. Runs its own Xvfb. The map time is taken from the X server's MapNotify events on
# the root window, read as they arrive; polling tools are too coarse.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (OHMBOX_PROGRAM=FILE measures another build of
# ohmbox against the same floor)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-10}
ohmbox=${OHMBOX_PROGRAM:-$build/src/qt/ohmbox}
[ -x "$ohmbox" ] || { echo "build Ohmbox first: $ohmbox is missing"; exit 1; }

floor_dir=$(mktemp -d)
cat > "$floor_dir/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(floor CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(min_dialog $here/min_dialog.cpp)
target_link_libraries(min_dialog PRIVATE Qt6::Widgets)
CMAKE
cmake -S "$floor_dir" -B "$floor_dir/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$floor_dir/build" >/dev/null
floor=$floor_dir/build/min_dialog

# shellcheck source=../tests/support/xvfb_session.sh
source "$here/../tests/support/xvfb_session.sh"
trap 'stop_xvfb; rm -rf "$floor_dir"' EXIT
start_xvfb

now_us() { local t; t=$(date +%s%N); echo $((t / 1000)); }

# One run: prints "MICROSECONDS_TO_MAP PEAK_RSS_KIB".
measure() {
  local program=$1 fifo start mapped pid line rss
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  xev -root -event substructure > "$fifo" &
  local xev=$!
  exec 3< "$fifo"
  sleep 0.2  # xev is listening
  start=$(now_us)
  "$program" >/dev/null 2>&1 &
  pid=$!
  mapped=""
  while read -r -t 10 line <&3; do
    if [[ $line == MapNotify* ]]; then mapped=$(now_us); break; fi
  done
  sleep 0.3  # let the first paint finish before reading the high-water mark
  rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$xev" 2>/dev/null || true
  exec 3<&-
  rm -f "$fifo"
  [ -n "$mapped" ] || { echo "no window mapped for $program" >&2; return 1; }
  echo "$((mapped - start)) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2] + a[NR/2+1]) / 2)}'; }

declare -A times rss
# The two programs take turns, so that a change in the machine's load falls on both alike.
# Ohmbox runs with a settings folder of its own, as on a first start, and a cache folder of its
# own, where the warm-up run leaves the fitted texts that every later start finds (as every
# start after the first does).
export XDG_CONFIG_HOME=$floor_dir/config XDG_CACHE_HOME=$floor_dir/cache
for name in floor ohmbox; do
  program=$floor
  [ "$name" = ohmbox ] && program=$ohmbox
  measure "$program" >/dev/null  # warm the file cache
  : > "$floor_dir/$name.txt"
done
for _ in $(seq "$runs"); do
  measure "$floor" >> "$floor_dir/floor.txt"
  measure "$ohmbox" >> "$floor_dir/ohmbox.txt"
done
for name in floor ohmbox; do
  times[$name]=$(cut -d' ' -f1 "$floor_dir/$name.txt" | median)
  rss[$name]=$(cut -d' ' -f2 "$floor_dir/$name.txt" | median)
done

printf '%-8s %12s %14s\n' program "map (ms)" "peak RSS (MiB)"
for name in floor ohmbox; do
  printf '%-8s %12.1f %14.1f\n' "$name" "$(echo "${times[$name]} / 1000" | bc -l)" \
    "$(echo "${rss[$name]} / 1024" | bc -l)"
done
printf 'ratio of map times: %.2f; extra memory: %.1f MiB\n' \
  "$(echo "${times[ohmbox]} / ${times[floor]}" | bc -l)" \
  "$(echo "(${rss[ohmbox]} - ${rss[floor]}) / 1024" | bc -l)"
