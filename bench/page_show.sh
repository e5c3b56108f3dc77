#!/usr/bin/env bash
# First-show benchmark (not a test): every page's first show, its widgets built then, drawn in
# its own Xvfb; the median of RUNS runs of the worst page (default 5).
# Usage: bench/page_show.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-5}
bench=$build/bench/ohmbox-bench-pages
[ -x "$bench" ] || { echo "build Ohmbox first: $bench is missing"; exit 1; }
# shellcheck source=../tests/support/xvfb_session.sh
source "$here/../tests/support/xvfb_session.sh"
trap stop_xvfb EXIT
start_xvfb
worst=()
for run in $(seq "$runs"); do
  out=$("$bench" 2>/dev/null)
  [ "$run" = 1 ] && echo "$out"
  worst+=("$(sed -nE 's/.*worst ([0-9.]+) ms.*/\1/p' <<<"$out")")
done
printf 'worst first show over %d runs: %s ms; median %s ms\n' "$runs" "${worst[*]}" \
  "$(printf '%s\n' "${worst[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')"
