#!/usr/bin/env bash
# Installs what is missing, checks the format of the C++ sources, builds Ohmbox and its tests,
# and runs the whole suite: the normal build (unit, case-table, widget, end-to-end, Xvfb and
# valgrind tests), then the Windows build under Wine (scripts/test-win32.sh), then the browser
# build under node and in headless Chromium (scripts/test-web.sh), then the same
# tests built with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzers for a
# minute each. The last line adds up what the test runs counted. Builds go to build*/ folders
# (ignored by git); the checkout itself is left as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
jobs=$(nproc)

# ctest, with its counts added to the totals printed at the end.
passed=0
failed=0
run_ctest() {
  local log
  log=$(mktemp)
  ctest "$@" 2>&1 | tee "$log"
  local summary
  summary=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  rm -f "$log"
  local bad total
  bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")
  total=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$summary")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
run_ctest --test-dir build -j"$jobs" --output-on-failure

# The Windows build: cross-built, its test programs and the runner under Wine.
win32_log=$(mktemp)
bash scripts/test-win32.sh build 2>&1 | tee "$win32_log"
win32_summary=$(grep -E '^win32: [0-9]+ passed, [0-9]+ failed$' "$win32_log" | tail -n 1)
rm -f "$win32_log"
passed=$((passed + $(sed -E 's/^win32: ([0-9]+) passed.*/\1/' <<<"$win32_summary")))
failed=$((failed + $(sed -E 's/.* ([0-9]+) failed$/\1/' <<<"$win32_summary")))

# The browser build: emscripten, its test programs and the runner under node, the site in
# headless Chromium (scripts/test-web.sh).
web_log=$(mktemp)
bash scripts/test-web.sh build 2>&1 | tee "$web_log" || true
web_summary=$(grep -E '^web: [0-9]+ passed, [0-9]+ failed$' "$web_log" | tail -n 1)
rm -f "$web_log"
if [ -n "$web_summary" ]; then
  passed=$((passed + $(sed -E 's/^web: ([0-9]+) passed.*/\1/' <<<"$web_summary")))
  failed=$((failed + $(sed -E 's/.* ([0-9]+) failed$/\1/' <<<"$web_summary")))
else
  failed=$((failed + 1))
  echo "web: the stage did not finish"
fi

# The sanitizer build runs every test but the two real-program tests (Xvfb smoke, valgrind),
# which the normal build has just run on the same code.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DOHMBOX_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
run_ctest --test-dir build-sanitize -j"$jobs" --output-on-failure -E 'xvfb_smoke|valgrind_visit'

# The fuzzers, for a minute each, under the same sanitizers.
bash scripts/fuzz.sh 60

echo "all: $passed passed, $failed failed"
