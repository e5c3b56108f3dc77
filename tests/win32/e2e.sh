#!/usr/bin/env bash
# The Windows program end to end: ohmbox.exe in Wine's virtual desktop on a private Xvfb,
# driven with xdotool by win32_e2e_tests (a Linux program of the Linux build, which also runs
# the scenario runner it compares with); screenshots of every page into ARTIFACT_DIR.
# Usage: e2e.sh WIN32_BUILD ARTIFACT_DIR [LINUX_BUILD [gtest arguments...]]
# Run from scripts/test-win32.sh with its Wine prefix in the environment; run alone, it makes
# a prefix of its own (tests/win32/wine_env.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
win_build=$(cd "$1" && pwd)
mkdir -p "$2"
artifacts=$(cd "$2" && pwd)
linux_build=${3:-$root/build}
shift $(($# < 3 ? $# : 3))
exe="$win_build/src/win32/ohmbox.exe"
tests="$linux_build/tests/win32/e2e/win32_e2e_tests"
if [ ! -x "$tests" ]; then
  cmake -S "$root" -B "$linux_build" >/dev/null
  cmake --build "$linux_build" --target win32_e2e_tests -j"$(nproc)" >/dev/null
fi

# shellcheck source=../support/xvfb_session.sh
source "$root/tests/support/xvfb_session.sh"
own_prefix=0
if [ -z "${WINEPREFIX:-}" ] || [ -z "${OHMBOX_WINE64:-}" ] || [ ! -d "${WINEPREFIX:-}" ]; then
  # shellcheck source=wine_env.sh
  source "$here/wine_env.sh"
  own_prefix=1
fi
# The Wine prefix keeps its own XDG_RUNTIME_DIR; Xvfb's goes when Xvfb does.
wine_runtime=${XDG_RUNTIME_DIR:-}
xvfb_runtime=
# The test's own files (each window's state dump) and what Wine keeps for the windows it
# starts go to a folder of this run: with TMPDIR there, each window's Wine runs a server of its
# own, which ends with the window.
e2e_tmp=$(mktemp -d "${TMPDIR:-/tmp}/ohmbox-e2e.XXXXXX")
cleanup() {
  rm -rf "$e2e_tmp"
  if [ -n "$xvfb_runtime" ]; then
    XDG_RUNTIME_DIR=$xvfb_runtime stop_xvfb
  fi
  if [ "$own_prefix" = 1 ]; then ohmbox_wine_cleanup; fi
  return 0
}
trap cleanup EXIT
start_xvfb
xvfb_runtime=$XDG_RUNTIME_DIR
if [ -n "$wine_runtime" ]; then export XDG_RUNTIME_DIR=$wine_runtime; fi
if [ "$own_prefix" = 0 ]; then
  # Wine's services were started by the earlier stages without a display; started again with
  # this one (and warmed up), the window shows in a second or two instead of some twelve.
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  # (its streams on the null device: a pipe it held would never reach its end)
  wineserver -p </dev/null >/dev/null 2>&1
  "$OHMBOX_WINE64" cmd /c exit </dev/null >/dev/null 2>&1 || true
fi

# No browser here: the forum and mail links open nothing, quietly.
TMPDIR=$e2e_tmp BROWSER=true OHMBOX_WINE=$OHMBOX_WINE64 OHMBOX_WIN32_EXE=$exe OHMBOX_E2E_ARTIFACTS=$artifacts \
  timeout 900 "$tests" "$@" || status=$?
echo "screenshots: $artifacts"
exit "${status:-0}"
