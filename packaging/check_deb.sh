#!/usr/bin/env bash
# Builds the .deb of a build with CPack into a scratch folder and reads it back: its name and
# version, its runtime dependencies, and that it holds the program and its desktop files and
# nothing of the build's developer tools.
#   check_deb.sh BUILD_DIR VERSION
# Exit 77 (skipped) when dpkg-deb is not installed.
set -euo pipefail
build=$1
version=$2
command -v dpkg-deb >/dev/null || { echo "skipped: dpkg-deb is not installed"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
shopt -s nullglob
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one .deb, got ${#debs[@]}"; exit 1; }
deb=${debs[0]}

fail() { echo "FAIL: $*"; dpkg-deb -I "$deb"; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = ohmbox ] || fail "package name"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), the project is $version"
depends=$(field Depends)
for package in libqt6widgets6 libqt6svg6 libasound2 fonts-arphic-uming fonts-wqy-microhei \
  fonts-noto-cjk qt6-translations-l10n; do
  grep -Eq "(^|[ ,|])$package([ ,(]|$)" <<<"$depends" || fail "Depends lacks $package"
done
# The first font named is the one the layout is tuned for.
grep -Eq "(^|, )fonts-arphic-uming \|" <<<"$depends" || fail "Depends names another font first"


files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in ./usr/bin/ohmbox \
            ./usr/share/applications/org.ohmbox.Ohmbox.desktop \
            ./usr/share/metainfo/org.ohmbox.Ohmbox.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.ohmbox.Ohmbox.svg \
            ./usr/share/icons/hicolor/48x48/apps/org.ohmbox.Ohmbox.png \
            ./usr/share/doc/ohmbox/copyright; do
  grep -qxF "$path" <<<"$files" || fail "the package lacks $path"
done
if grep -q 'ohmbox-drive\|ohmbox-shot\|ohmbox-render-icon' <<<"$files"; then
  fail "the package carries a developer tool"
fi
echo "package checks passed: $(basename "$deb")"
