#!/usr/bin/env bash
# The Windows stage of the test command: cross-builds with mingw-w64 (scripts/build-win32.sh),
# makes one Chinese Wine prefix for the run (tests/win32/wine_env.sh), and then under Wine
#   1. runs every cross-built toolkit-free test program (one per layer: number text, formulas,
#      dialog, resources, audio, pages with the tone page on winmm, app, engineering, runner),
#   2. plays the tone through winmm into Wine's ALSA driver over ALSA's file plugin, and once
#      with no sound device at all,
#   3. runs every case line of tests/cases and tests/e2e/scenarios.jsonl through
#      ohmbox-drive.exe and compares the answers byte for byte with the Linux runner's (the
#      engineering panel's 17-digit values nearly: tests/support/answers_compare.cpp),
#   4. installs the program with its installer, has it refuse while the program runs, and
#      uninstalls it again (tests/win32/installer.sh),
#   5. runs the end-to-end test of the Win32 window when it is there (tests/win32/e2e.sh).
# The last line counts what ran: "win32: N passed, M failed".
#
#   scripts/test-win32.sh [LINUX_BUILD]   the Linux build whose runner gives the reference
#                                         answers (default build/; built when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
linux_build=${1:-build}
win_build=build-win32

stamp() { date +%s.%N; }
took() { printf '%.1f s' "$(echo "$(stamp) - $1" | bc)"; }
t_all=$(stamp)

t=$(stamp)
bash scripts/build-win32.sh "$win_build" >/dev/null
echo "win32: cross-build and packages: $(took "$t")"

runner="$linux_build/tools/drive/ohmbox-drive"
compare="$linux_build/tests/answers_compare"
if [ ! -x "$runner" ] || [ ! -x "$compare" ]; then
  cmake -S . -B "$linux_build" >/dev/null
  cmake --build "$linux_build" --target ohmbox-drive answers_compare -j"$(nproc)" >/dev/null
fi

t=$(stamp)
# shellcheck source=../tests/win32/wine_env.sh
source tests/win32/wine_env.sh 2>/dev/null
echo "win32: Wine prefix: $(took "$t")"
work="$OHMBOX_WINE_TMP"

passed=0
failed=0
# gtest_run NAME PROGRAM ARGS...: one test program under Wine, its counts added up.
gtest_run() {
  local name=$1
  shift
  local log="$work/$name.log"
  local rc=0
  timeout 300 "$OHMBOX_WINE64" "$@" >"$log" 2>&1 || rc=$?
  local ok bad
  ok=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\..*/\1/p' "$log" | tail -n 1)
  bad=$(sed -nE 's/^ ?([0-9]+) FAILED TESTS?$/\1/p' "$log" | tail -n 1)
  ok=${ok:-0}
  bad=${bad:-0}
  if [ "$rc" -ne 0 ] && [ "$bad" -eq 0 ]; then bad=1; fi  # crashed, hung or failed to start
  passed=$((passed + ok))
  failed=$((failed + bad))
  if [ "$bad" -ne 0 ]; then
    echo "win32: $name: FAILED (exit $rc)"
    grep -E '^\[  FAILED  \]|Failure|^[^[].*error' "$log" | head -n 40 || tail -n 40 "$log"
  else
    echo "win32: $name: $ok passed"
  fi
}

t=$(stamp)
# Every test program of the build but the pages' one, whose tone page plays through winmm and
# needs a sound setup (below).
# The build's own list (ctest's), so that a program left over from an older build is not run.
mapfile -t programs < <(ctest --test-dir "$win_build" -N | sed -nE 's/^ *Test +#[0-9]+: ([A-Za-z0-9_]+)$/\1/p' |
  grep -vx pages_tests | sort)
if [ ${#programs[@]} -eq 0 ]; then
  failed=$((failed + 1))
  echo "win32: no test programs in $win_build"
fi
for program in "${programs[@]}"; do
  gtest_run "$program" "$win_build/tests/$program.exe"
done

# The tone: Wine's ALSA driver runs inside each program and reads the ALSA configuration of
# the environment that program starts in.
cat >"$work/asound-file.conf" <<EOF
pcm.!default { type file slave.pcm { type null } file "$work/tone.raw" format "raw" }
EOF
echo "# no sound devices" >"$work/asound-none.conf"
ALSA_CONFIG_PATH="$work/asound-file.conf" OHMBOX_WINMM_OUTPUT="$work/tone.raw" \
  gtest_run pages_tests "$win_build/tests/pages_tests.exe"
ALSA_CONFIG_PATH="$work/asound-none.conf" OHMBOX_WINMM_OUTPUT=none \
  gtest_run pages_tests_no_device "$win_build/tests/pages_tests.exe" \
  --gtest_filter='WinmmToneTest.NoSoundDevice*'
# The winmm tests skip themselves without their sound setup: here each must have run.
if grep -E '^\[  SKIPPED \] .*Winmm' "$work/pages_tests.log" | grep -qv NoSoundDevice ||
  ! grep -qE '^\[       OK \] .*WinmmFormats' "$work/pages_tests.log" ||
  ! grep -qE '^\[       OK \] WinmmToneTest.NoSoundDevice' "$work/pages_tests_no_device.log"; then
  failed=$((failed + 1))
  echo "win32: the winmm tone tests did not all run with their sound setup"
fi
echo "win32: test programs: $(took "$t")"

# The runner: every case line, answered under Wine as on Linux, byte for byte.
t=$(stamp)
: >"$work/answers-linux.jsonl"
: >"$work/answers-win32.jsonl"
lines=0
mapfile -t tables < <(find tests/cases -name '*.jsonl' | LC_ALL=C sort)
for f in "${tables[@]}" tests/e2e/scenarios.jsonl; do
  grep -v '^//' "$f" | grep -v '^[[:space:]]*$' >"$work/case.jsonl" || true
  lines=$((lines + $(wc -l <"$work/case.jsonl")))
  "$runner" <"$work/case.jsonl" >>"$work/answers-linux.jsonl"
  timeout 300 "$OHMBOX_WINE64" "$win_build/tools/drive/ohmbox-drive.exe" \
    <"$work/case.jsonl" >>"$work/answers-win32.jsonl"
done
# Byte for byte, but for the engineering panel's floating values, printed with all 17 digits,
# which may differ in the last ones (mingw's log10 and pow are not glibc's): those must agree to
# 9 significant digits, or to 1e-12 near zero.
if verdict=$("$compare" "$work/answers-linux.jsonl" "$work/answers-win32.jsonl"); then
  passed=$((passed + 1))
  echo "win32: ohmbox-drive.exe: $lines case lines: $verdict ($(took "$t"))"
else
  failed=$((failed + 1))
  echo "win32: ohmbox-drive.exe: answers differ from the Linux runner's: $verdict"
fi

# The installer, silently: what it installs, its refusal while Ohmbox runs, and the uninstaller
# (tests/win32/installer.sh).
setup=$(find "$win_build" -maxdepth 1 -name 'ohmbox-*-setup.exe' | head -n 1)
if [ -n "$setup" ]; then
  t=$(stamp)
  if bash tests/win32/installer.sh "$setup"; then
    passed=$((passed + 1))
    echo "win32: installer $(basename "$setup"): installs, waits for a running Ohmbox, uninstalls ($(took "$t"))"
  else
    failed=$((failed + 1))
    echo "win32: installer: FAILED ($(took "$t"))"
  fi
fi

# The Win32 window end to end, once it exists.
if [ -f tests/win32/e2e.sh ] && [ -f "$win_build/src/win32/ohmbox.exe" ]; then
  t=$(stamp)
  if bash tests/win32/e2e.sh "$win_build" "$root/$linux_build/artifacts/win32" \
    "$root/$linux_build"; then
    passed=$((passed + 1))
    echo "win32: end to end: passed ($(took "$t"))"
  else
    failed=$((failed + 1))
    echo "win32: end to end: FAILED ($(took "$t"))"
  fi
fi

echo "win32: whole stage $(took "$t_all")"
echo "win32: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
