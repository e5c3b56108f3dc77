#!/usr/bin/env bash
# The browser stage of the test command: builds the site with emscripten (scripts/build-web.sh)
# and then
#   1. runs every toolkit-free test program built with emscripten under node,
#   2. runs every case line of tests/cases and tests/e2e/scenarios.jsonl through
#      `node ohmbox-drive.js` and compares the answers with the Linux runner's as the Windows
#      stage does (byte for byte, the engineering panel's 17-digit values nearly:
#      tests/support/answers_compare.cpp),
#   3. plays the shared scenarios on the site in headless Chromium with real key presses and
#      clicks (tests/web/e2e.js, puppeteer-core), compares the page control by control with the
#      runner, the panel's table cell by cell, the in-page runner's answers, and the site served
#      by its service worker with the server stopped; screenshots in LINUX_BUILD/artifacts/web/.
# The last line counts what ran: "web: N passed, M failed".
#
#   scripts/test-web.sh [LINUX_BUILD]   the Linux build whose runner gives the reference
#                                       answers (default build/; built when missing)
#   OHMBOX_WEB_PORT   the port of the test's static server (default: any free one)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
linux_build=${1:-build}
web_build=build-web
# puppeteer-core drives Debian's chromium; it downloads no browser. Installed into the build
# folder, never into the checkout.
puppeteer_version=24.43.1

stamp() { date +%s.%N; }
took() { printf '%.1f s' "$(echo "$(stamp) - $1" | bc)"; }
t_all=$(stamp)

t=$(stamp)
bash scripts/build-web.sh "$web_build" >/dev/null
echo "web: emscripten build and site: $(took "$t")"

runner="$linux_build/tools/drive/ohmbox-drive"
compare="$linux_build/tests/answers_compare"
if [ ! -x "$runner" ] || [ ! -x "$compare" ]; then
  cmake -S . -B "$linux_build" >/dev/null
  cmake --build "$linux_build" --target ohmbox-drive answers_compare -j"$(nproc)" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
node=(node --no-experimental-fetch)

# 1. The test programs, each as a whole.
t=$(stamp)
mapfile -t programs < <(ctest --test-dir "$web_build" -N | sed -nE 's/^ *Test +#[0-9]+: ([A-Za-z0-9_]+)$/\1/p' | sort)
if [ ${#programs[@]} -eq 0 ]; then
  failed=$((failed + 1))
  echo "web: no test programs in $web_build"
fi
for program in "${programs[@]}"; do
  log="$work/$program.log"
  rc=0
  timeout 300 "${node[@]}" "$web_build/tests/$program.js" >"$log" 2>&1 || rc=$?
  ok=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\..*/\1/p' "$log" | tail -n 1)
  bad=$(sed -nE 's/^ ?([0-9]+) FAILED TESTS?$/\1/p' "$log" | tail -n 1)
  ok=${ok:-0}
  bad=${bad:-0}
  if [ "$rc" -ne 0 ] && [ "$bad" -eq 0 ]; then bad=1; fi
  passed=$((passed + ok))
  failed=$((failed + bad))
  if [ "$bad" -ne 0 ]; then
    echo "web: $program: FAILED (exit $rc)"
    grep -E '^\[  FAILED  \]|Failure' "$log" | head -n 40 || tail -c 2000 "$log"
  else
    echo "web: $program: $ok passed$(grep -qE '^\[  SKIPPED \]' "$log" && echo ", $(sed -nE 's/^\[  SKIPPED \] ([0-9]+) tests?.*/\1/p' "$log" | tail -n 1) skipped (what emscripten lacks)")"
  fi
done
echo "web: test programs: $(took "$t")"

# 2. The runner under node, every case line, against the Linux runner.
t=$(stamp)
: >"$work/answers-linux.jsonl"
: >"$work/answers-web.jsonl"
lines=0
mapfile -t tables < <(find tests/cases -name '*.jsonl' | LC_ALL=C sort)
for f in "${tables[@]}" tests/e2e/scenarios.jsonl; do
  grep -v '^//' "$f" | grep -v '^[[:space:]]*$' >"$work/case.jsonl" || true
  lines=$((lines + $(wc -l <"$work/case.jsonl")))
  "$runner" <"$work/case.jsonl" >>"$work/answers-linux.jsonl"
  timeout 300 node "$web_build/ohmbox-drive.js" <"$work/case.jsonl" >>"$work/answers-web.jsonl"
done
if verdict=$("$compare" "$work/answers-linux.jsonl" "$work/answers-web.jsonl"); then
  passed=$((passed + 1))
  echo "web: node ohmbox-drive.js: $lines case lines: $verdict ($(took "$t"))"
else
  failed=$((failed + 1))
  echo "web: node ohmbox-drive.js: answers differ from the Linux runner's: $verdict"
fi

# 3. The site in headless Chromium.
t=$(stamp)
npm_dir="$root/$web_build/npm"
if [ ! -f "$npm_dir/node_modules/puppeteer-core/package.json" ] ||
  [ "$(node -p "require('$npm_dir/node_modules/puppeteer-core/package.json').version")" != "$puppeteer_version" ]; then
  mkdir -p "$npm_dir"
  (cd "$npm_dir" && [ -f package.json ] || echo '{"private": true}' >package.json
   npm install --no-audit --no-fund --silent "puppeteer-core@$puppeteer_version" >/dev/null)
fi
artifacts="$root/$linux_build/artifacts/web"
rm -rf "$artifacts"
mkdir -p "$artifacts"
grep -v '^//' tests/e2e/scenarios.jsonl | grep -v '^[[:space:]]*$' >"$work/scenarios.jsonl"
"$runner" <"$work/scenarios.jsonl" >"$work/scenarios-linux.jsonl"
# What the runner's sound device is given for a 1000 Hz tone, for the Web Audio check.
echo '{"page": 160, "steps": [{"set": "IDC_FREQUENCY", "value": "1000"}, {"click": "IDC_START"}]}' |
  "$runner" >"$work/tone-linux.json"
e2e_log="$work/e2e.log"
rc=0
NODE_PATH="$npm_dir/node_modules" OHMBOX_WEB_TONE_ANSWER="$work/tone-linux.json" timeout 900 node tests/web/e2e.js "$root/$web_build/site" \
  "$work/scenarios.jsonl" "$work/scenarios-linux.jsonl" "$artifacts" 2>&1 | tee "$e2e_log" |
  grep -v '^web e2e: [0-9]* passed' || true
summary=$(grep -E '^web e2e: [0-9]+ passed, [0-9]+ failed$' "$e2e_log" | tail -n 1)
if [ -z "$summary" ]; then
  failed=$((failed + 1))
  echo "web: end to end did not finish"
  tail -n 20 "$e2e_log"
else
  passed=$((passed + $(sed -E 's/^web e2e: ([0-9]+) passed.*/\1/' <<<"$summary")))
  failed=$((failed + $(sed -E 's/.* ([0-9]+) failed$/\1/' <<<"$summary")))
  echo "web: end to end: $summary ($(took "$t"))"
fi
# The runner inside the page answered the scenarios as the Linux runner does.
if [ -f "$artifacts/answers-page.jsonl" ] &&
  verdict=$("$compare" "$work/scenarios-linux.jsonl" "$artifacts/answers-page.jsonl"); then
  passed=$((passed + 1))
  echo "web: window.ohmbox.drive in Chromium: $verdict"
else
  failed=$((failed + 1))
  echo "web: window.ohmbox.drive in Chromium: answers differ from the Linux runner's: ${verdict:-none}"
fi

echo "web: whole stage $(took "$t_all")"
echo "web: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
