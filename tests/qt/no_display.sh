#!/usr/bin/env bash
# The program started with no display to draw on says so in one line and exits with status 1,
# instead of Qt's abort; a platform chosen on the command line or in QT_QPA_PLATFORM still
# starts it. Usage: no_display.sh OHMBOX
set -euo pipefail
ohmbox=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Unset and empty variables both mean "no display".
for case in "unset" "empty"; do
  extra=()
  [ "$case" = empty ] && extra=(DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=)
  status=0
  timeout 20 "${no_display[@]}" "${extra[@]}" "$ohmbox" >"$out/stdout" 2>"$out/stderr" || status=$?
  [ "$status" -eq 1 ] || fail "$case: exit status $status, expected 1"
  [ "$(wc -l <"$out/stderr")" -eq 1 ] || fail "$case: expected one line on stderr"
  grep -q '需要图形显示' "$out/stderr" || fail "$case: no Chinese message"
  grep -q 'needs a graphical display' "$out/stderr" || fail "$case: no English message"
  [ ! -s "$out/stdout" ] || fail "$case: unexpected output on stdout"
  echo "$case: exit $status: $(cat "$out/stderr")"
done

# A platform the user chose: the program starts and runs until timeout ends it (status 124).
# Its remembered window size goes to the test's folder, not to the caller's settings.
export XDG_CONFIG_HOME="$out/config" XDG_CACHE_HOME="$out/cache"
for case in "-platform offscreen" "QT_QPA_PLATFORM=offscreen"; do
  if [ "${case:0:1}" = "-" ]; then
    command=("${no_display[@]}" XDG_RUNTIME_DIR="$out" "$ohmbox" $case)
  else
    command=("${no_display[@]}" XDG_RUNTIME_DIR="$out" "$case" "$ohmbox")
  fi
  status=0
  timeout 3 "${command[@]}" >/dev/null 2>"$out/stderr" || status=$?
  [ "$status" -eq 124 ] || fail "$case: exit status $status, expected it still running (124)"
  if grep -q 'needs a graphical display' "$out/stderr"; then fail "$case: refused to start"; fi
  echo "$case: exit $status (124: still running after 3 s)"
done
[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
