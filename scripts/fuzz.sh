#!/usr/bin/env bash
# Builds the fuzzers with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs each
# for a bounded time (default 60 s), starting from its checked-in corpus in tests/fuzz/corpus.
# Every input has 10 s (-timeout): one that takes longer is a hang, and fails the run.
# A run never writes into the checkout: inputs that reach new code go to build-fuzz/found/<target>,
# crash reproducers to build-fuzz/artifacts/<target>.
#   scripts/fuzz.sh [SECONDS]   fuzz each target for SECONDS
#   scripts/fuzz.sh --merge     fold what earlier runs found into tests/fuzz/corpus, keeping only
#                               the inputs that reach code the corpus does not reach yet
set -euo pipefail
cd "$(dirname "$0")/.."
merge=false
seconds=60
case "${1:-}" in
  --merge) merge=true ;;
  '') ;;
  *[!0-9]*)
    echo "usage: scripts/fuzz.sh [SECONDS] | --merge" >&2
    exit 2
    ;;
  *) seconds=$1 ;;
esac
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOHMBOX_FUZZ=ON -DOHMBOX_SANITIZE=ON -DOHMBOX_BUILD_GUI=OFF -DOHMBOX_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_number_text fuzz_scenarios
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in number_text scenarios; do
  corpus="tests/fuzz/corpus/$target"
  found="build-fuzz/found/$target"
  artifacts="build-fuzz/artifacts/$target"
  mkdir -p "$found" "$artifacts"
  if $merge; then
    before=$(find "$corpus" -type f | wc -l)
    ./build-fuzz/tests/fuzz/fuzz_$target -merge=1 -timeout=10 -rss_limit_mb=4096 \
      -artifact_prefix="$artifacts/" "$corpus" "$found" >"build-fuzz/merge-$target.log" 2>&1 || {
      tail -n 20 "build-fuzz/merge-$target.log"
      echo "merging $found into $corpus failed (log: build-fuzz/merge-$target.log)"
      exit 1
    }
    after=$(find "$corpus" -type f | wc -l)
    echo "$target: $((after - before)) inputs added to $corpus (from $found)"
    continue
  fi
  echo "fuzzing $target for ${seconds}s"
  # The first folder receives what the run finds; the checked-in corpus is only read.
  status=0
  ./build-fuzz/tests/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$found" "$corpus" \
    >"build-fuzz/fuzz-$target.log" 2>&1 || status=$?
  tail -n 12 "build-fuzz/fuzz-$target.log"
  if [ "$status" -ne 0 ]; then
    # libFuzzer ends with 70 when one input ran past -timeout: a hang counts as a failure.
    what="failed (exit $status)"
    [ "$status" -ne 70 ] || what="hung: an input ran longer than 10 s"
    echo "fuzz_$target $what; reproducer in $artifacts, log: build-fuzz/fuzz-$target.log"
    exit 1
  fi
done
