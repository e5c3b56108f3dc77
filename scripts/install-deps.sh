#!/usr/bin/env bash
# Installs every Debian package that Ohmbox needs to build, test and run.
# Idempotent: when everything is already there it does nothing and prints nothing; otherwise it
# says what it installs (on a fresh machine that takes a few minutes).
set -euo pipefail

packages=(
  # build (the engineering panel's chart: Qt Charts, whose CMake files need Qt OpenGL's)
  g++ make cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libasound2-dev
  nlohmann-json3-dev libgtest-dev
  clang libclang-rt-14-dev
  # the format check of the test command
  clang-format
  # fonts: the dialogs ask for a Song face; the layouts are tuned for AR PL UMing and are
  # checked with the two common sans faces too; Qt's own texts in Chinese
  fonts-arphic-uming fonts-wqy-microhei fonts-noto-cjk qt6-translations-l10n
  # desktop requests (URL opening) and a calculator for F12
  xdg-utils galculator
  # real-window tests, screenshots, sound checks
  xvfb xdotool xclip imagemagick x11-utils sox bc valgrind
  # a window manager, for the real-window tests that resize the window
  openbox
  # packaging checks
  desktop-file-utils appstream dpkg-dev file
  # a German locale, to prove that numbers never follow the user's decimal comma
  locales
  # the Windows build (mingw-w64, posix threads), its tests under Wine, its installer and the
  # pictures drawn into bitmaps; googletest's source for the cross-built test programs
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  wine wine64 fonts-wine nsis librsvg2-bin googletest
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing Debian packages: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "install-deps: generating the de_DE.UTF-8 locale"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
# Wine shows Chinese window titles only in a Chinese UTF-8 locale.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  $sudo localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi
