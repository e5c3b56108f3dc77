#!/usr/bin/env bash
# Runs the end-to-end suite in its own Xvfb on a free display, on Qt's X11 platform.
# Usage: run_xvfb.sh E2E_TESTS ARTIFACT_DIR [gtest arguments...]
set -euo pipefail
tests=$1
artifacts=$2
shift 2
mkdir -p "$artifacts"
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"

display=""
for n in $(seq 141 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $display"; exit 1; }

# Under LeakSanitizer, the one allocation libdbus keeps is not ours.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=xcb OHMBOX_E2E_ARTIFACTS=$artifacts "$tests" "$@"
echo "screenshots: $artifacts"
