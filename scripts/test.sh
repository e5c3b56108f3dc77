#!/usr/bin/env bash
# Installs what is missing, builds Ohmbox and its tests, and runs the whole suite: the normal
# build (unit, case-table, widget and Xvfb tests), then the same tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers for a minute each.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure

# The sanitizer build runs every test but the two real-program tests (Xvfb smoke, valgrind),
# which the normal build has just run on the same code.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DOHMBOX_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize -j"$jobs" --output-on-failure -E 'xvfb_smoke|valgrind_visit'

# The fuzzers, for a minute each, under the same sanitizers.
bash scripts/fuzz.sh 60
