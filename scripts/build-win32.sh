#!/usr/bin/env bash
# Cross-builds Ohmbox for 64-bit Windows with mingw-w64 into build-win32/ (or the folder given
# as the first argument): the toolkit-free libraries, their test programs, ohmbox-drive.exe and,
# once src/win32 exists, ohmbox.exe, then the zip and the installer.
#
# GoogleTest is built from the source that Debian's googletest package installs, with the same
# toolchain, into a prefix inside the build folder (once; later runs reuse it). nlohmann-json is
# header-only: its headers and CMake package are linked into a mingw-side prefix, because
# pointing CMake at /usr/share/cmake would put /usr/include (glibc) on the Windows include path.
#
#   OHMBOX_WIN32_JOBS   parallel jobs (default: the number of processors, at most 6)
#   OHMBOX_WIN32_NO_PACKAGE=1   skip the zip and the installer
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build-win32}
mkdir -p "$build"
build=$(cd "$build" && pwd)
deps="$build/deps"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
jobs=${OHMBOX_WIN32_JOBS:-$(nproc)}
[ "$jobs" -gt 6 ] && jobs=6

if [ ! -f "$deps/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$build/googletest" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$build/googletest" -j"$jobs" >/dev/null
  cmake --install "$build/googletest" >/dev/null
fi

if [ ! -f "$deps/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" ]; then
  mkdir -p "$deps/include" "$deps/share/cmake"
  ln -sfn /usr/include/nlohmann "$deps/include/nlohmann"
  rm -rf "$deps/share/cmake/nlohmann_json"
  cp -r /usr/share/cmake/nlohmann_json "$deps/share/cmake/nlohmann_json"
fi

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DOHMBOX_BUILD_GUI=OFF \
  -DGTest_DIR="$deps/lib/cmake/GTest" \
  -Dnlohmann_json_DIR="$deps/share/cmake/nlohmann_json" >/dev/null
cmake --build "$build" -j"$jobs"

if [ "${OHMBOX_WIN32_NO_PACKAGE:-0}" != 1 ]; then
  cmake --build "$build" --target ohmbox_win32_package
fi
