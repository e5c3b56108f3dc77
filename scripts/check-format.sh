#!/usr/bin/env bash
# Checks that the C++ sources keep the house format (.clang-format) and names every file that
# does not. The dialog templates (src/res/templates/ and their index src/res/templates.h) keep
# their hand layout and are not checked; hand-laid tables inside other files sit between
# "// clang-format off" and "// clang-format on".
#   scripts/check-format.sh          check
#   scripts/check-format.sh --fix    reformat the files that are off
set -euo pipefail
cd "$(dirname "$0")/.."
fix=false
[ "${1:-}" = --fix ] && fix=true

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- src tests tools bench packaging)
else
  mapfile -t files < <(find src tests tools bench packaging -type f | sort)
fi
sources=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  case "$f" in
    src/res/templates/* | src/res/templates.h) continue ;;
    *.cpp | *.h | *.cc | *.hpp) sources+=("$f") ;;
  esac
done

off=()
for f in "${sources[@]}"; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || off+=("$f")
done
if [ ${#off[@]} -eq 0 ]; then
  echo "format: ${#sources[@]} files as .clang-format wants them"
  exit 0
fi
if $fix; then
  clang-format -i "${off[@]}"
  printf 'format: reformatted %s\n' "${off[@]}"
  exit 0
fi
printf 'format: %s is not as .clang-format wants it\n' "${off[@]}"
clang-format --dry-run "${off[0]}" 2>&1 | head -n 20
echo "format: ${#off[@]} of ${#sources[@]} files off; bash scripts/check-format.sh --fix reformats them"
exit 1
