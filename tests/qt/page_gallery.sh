#!/usr/bin/env bash
# Screenshots of every page after its computation, for review: light and dark palettes, the
# window zoomed to twice its size, a screen scaled by 2, and each of the two other Chinese
# faces, in ARTIFACT_DIR/gallery/<variant>/.
# Usage: page_gallery.sh OHMBOX_SHOT SCENARIOS ARTIFACT_DIR
set -euo pipefail
shot=$1
scenarios=$2
out=$3/gallery
export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config
expected=$(grep -c '"shot": true' "$scenarios")
run() {
  local variant=$1
  shift
  rm -rf "${out:?}/$variant"
  "$shot" --gallery "$scenarios" --out "$out/$variant" "$@" 2>"$out/$variant.log" ||
    { echo "ohmbox-shot failed for $variant:"; cat "$out/$variant.log"; exit 1; }
  local made
  made=$(find "$out/$variant" -name 'page_*.png' | wc -l)
  # One scenario may show a page another one shows too.
  [ "$made" -ge $((expected - 2)) ] || { echo "$variant: $made screenshots for $expected"; exit 1; }
}
mkdir -p "$out"
run light --palette light
run dark --palette dark
run zoom2x --palette light --zoom 2
QT_SCALE_FACTOR=2 run scale2x --palette light
faces=$(fc-list : family)
if grep -q "WenQuanYi Micro Hei" <<<"$faces"; then
  run wenquanyi --palette light --font "WenQuanYi Micro Hei"
fi
if grep -q "Noto Sans CJK SC" <<<"$faces"; then
  run noto --palette light --font "Noto Sans CJK SC"
fi
echo "screenshots: $out"
