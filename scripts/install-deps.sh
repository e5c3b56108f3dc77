#!/usr/bin/env bash
# Installs the Debian packages Ohmbox needs.
#   install-deps.sh --run   what building and running the program needs (scripts/run.sh)
#   install-deps.sh         that and the test tools on top (scripts/test.sh, CI)
# Idempotent: when everything is already there it does nothing and prints nothing. Otherwise it
# says what it installs and shows apt's own progress: on a fresh Debian 12 the --run set is some
# 150 packages (a few minutes), the whole set some 420 packages and 2.5 GiB (ten minutes or more
# on a slow mirror).
set -euo pipefail

run_packages=(
  # build
  g++ make cmake pkg-config
  qt6-base-dev qt6-svg-dev libasound2-dev
  nlohmann-json3-dev libgtest-dev
  # a Chinese face: the dialogs ask for a Song face, and their layouts are tuned for AR PL
  # UMing; Qt's own texts in Chinese
  fonts-arphic-uming qt6-translations-l10n
  # desktop requests (URL opening) and a calculator for F12
  xdg-utils galculator
)

test_packages=(
  # the sanitizer build and the fuzzers
  clang libclang-rt-14-dev
  # the format check of the test command
  clang-format
  # the layouts are checked with the two common sans faces too
  fonts-wqy-microhei fonts-noto-cjk
  # real-window tests, screenshots, sound checks
  xvfb xdotool xclip imagemagick x11-utils sox bc valgrind
  # a window manager, for the real-window tests that resize the window
  openbox
  # packaging checks
  desktop-file-utils appstream dpkg-dev file
  # the text of the engineering panel's PDF report
  poppler-utils
  # a German locale, to prove that numbers never follow the user's decimal comma
  locales
  # the Windows build (mingw-w64, posix threads), its tests under Wine, its installer and the
  # pictures drawn into bitmaps; googletest's source for the cross-built test programs
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  wine wine64 fonts-wine nsis librsvg2-bin googletest
  # the version block of ohmbox.exe, read as Explorer shows it
  libimage-exiftool-perl
  # the browser build (emscripten), its tests under node and in headless Chromium
  # (scripts/test-web.sh installs puppeteer-core from npm into build-web/)
  emscripten nodejs npm chromium
)

packages=("${run_packages[@]}")
case "${1:-}" in
  --run) ;;
  "") packages+=("${test_packages[@]}") ;;
  *)
    echo "usage: install-deps.sh [--run]" >&2
    exit 2
    ;;
esac

# A program that another package already provides: Node.js from its own packages brings node
# and npm in one package named nodejs, which Debian's npm package conflicts with.
provided_by_command() {
  case "$1" in
    nodejs) command -v node >/dev/null ;;
    npm) command -v npm >/dev/null ;;
    *) return 1 ;;
  esac
}

missing=()
for p in "${packages[@]}"; do
  provided_by_command "$p" && continue
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Only root may install; anyone else goes through sudo, which a minimal Debian does not have.
as_root=()
need_root=0
[ ${#missing[@]} -gt 0 ] && need_root=1
[ "${1:-}" = --run ] || locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' || need_root=1
[ "${1:-}" = --run ] || locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$' || need_root=1
if [ "$need_root" = 1 ] && [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: packages are missing and installing them needs root: run this as root, or install sudo (as root: apt-get install sudo) and add yourself to the sudo group" >&2
    exit 1
  fi
  as_root=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${#missing[@]} Debian packages and what they need (on a fresh system this takes several minutes): ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
if [ "${1:-}" != --run ]; then
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "install-deps: generating the de_DE.UTF-8 locale"
    "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
  fi
  # Wine shows Chinese window titles only in a Chinese UTF-8 locale.
  if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
    "${as_root[@]}" localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
  fi
fi
