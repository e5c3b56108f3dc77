#!/usr/bin/env bash
# Builds the fuzzers with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs each
# for a bounded time (default 60 s) on its corpus in tests/fuzz/corpus. New inputs that reach
# new code are added to the corpus folder. Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOHMBOX_FUZZ=ON -DOHMBOX_SANITIZE=ON -DOHMBOX_BUILD_GUI=OFF -DOHMBOX_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_number_text fuzz_scenarios
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in number_text scenarios; do
  mkdir -p "tests/fuzz/corpus/$target"
  echo "fuzzing $target for ${seconds}s"
  ./build-fuzz/tests/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 "tests/fuzz/corpus/$target" 2>&1 | tail -n 12
done
