#!/usr/bin/env bash
# Installs the "app" component of a build into a scratch prefix and checks it as a desktop
# would see it: the entry and the AppStream description pass their validators, the entry's
# program and icon are installed, and every fixed-size icon is a PNG of its size.
#   check_install.sh BUILD_DIR APP_ID "16 24 32 ..."
# Exit 77 (skipped) when the validators are not installed.
set -euo pipefail
build=$1
app_id=$2
sizes=$3

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix" --component app >/dev/null

fail() { echo "FAIL: $*"; exit 1; }

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"
[ -f "$prefix/share/doc/ohmbox/copyright" ] || fail "no copyright file"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the entry"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects the metainfo"

entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
icon=$(entry Icon)
exec_name=$(entry Exec)
[ "$icon" = "$app_id" ] || fail "the entry names icon '$icon'"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the entry"

# With the Qt front end built, the program and the PNG sizes are part of the install too.
if [ -f "$build/src/qt/ohmbox" ]; then
  [ -x "$prefix/bin/$exec_name" ] || fail "the entry runs '$exec_name', which is not installed"
  for size in $sizes; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    # A PNG starts with its signature; the IHDR chunk then holds the width and the height.
    [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is no PNG"
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
      awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}"
  done
fi
echo "install checks passed"
