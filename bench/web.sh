#!/usr/bin/env bash
# The site's size and how fast it starts: every file of build-web/site gzipped (-9, as a
# server would send it) and in total, and the time from the start of the navigation to the
# first page drawn (the information page, ready for input) in headless Chromium, the median of
# N fresh loads with an empty cache (the wasm compiled each time) and of N loads through the
# service worker's cache.
#
#   bash bench/web.sh [WEB_BUILD] [N]      (defaults: build-web, 10; builds it when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
web_build=${1:-build-web}
runs=${2:-10}
[ -f "$web_build/site/index.html" ] || bash scripts/build-web.sh "$web_build" >/dev/null
npm_dir="$web_build/npm"
if [ ! -f "$npm_dir/node_modules/puppeteer-core/package.json" ]; then
  mkdir -p "$npm_dir"
  (cd "$npm_dir" && { [ -f package.json ] || echo '{"private": true}' >package.json; } &&
    npm install --no-audit --no-fund --silent puppeteer-core@24.43.1 >/dev/null)
fi
echo "site: $web_build/site"
total=0
for f in "$web_build"/site/*; do
  raw=$(stat -c %s "$f")
  packed=$(gzip -9 -c "$f" | wc -c)
  total=$((total + packed))
  printf '  %-22s %8d bytes, %8d gzipped\n' "$(basename "$f")" "$raw" "$packed"
done
printf '  %-22s %8s        %8d gzipped (%.0f KB)\n' "all" "" "$total" "$(echo "$total / 1024" | bc -l)"
NODE_PATH="$npm_dir/node_modules" node bench/web_load.js "$web_build/site" "$runs"
