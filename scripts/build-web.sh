#!/usr/bin/env bash
# Builds Ohmbox for the browser with emscripten into build-web/ (or the folder given as the
# first argument): the toolkit-free libraries and their test programs (run under node), the
# runner as DIR/ohmbox-drive.js (`node DIR/ohmbox-drive.js`, lines in, lines out, like the
# native one) and the static site in DIR/site/ (src/web).
#
# GoogleTest is built from Debian's source (/usr/src/googletest) with emscripten into a prefix
# inside the build folder, once; nlohmann-json's headers and CMake package are linked into a
# prefix of their own so that the Linux /usr/include never reaches emscripten's include path.
#
#   OHMBOX_WEB_JOBS   parallel jobs (default: the number of processors, at most 6)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
mkdir -p "$build"
build=$(cd "$build" && pwd)
deps="$build/deps"
jobs=${OHMBOX_WEB_JOBS:-$(nproc)}
[ "$jobs" -gt 6 ] && jobs=6
# em++ runs its JavaScript optimiser on node, which needs Debian's acorn.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# emscripten 3.1.6's generated JavaScript uses the global fetch on node unless told not to.
emulator="/usr/bin/node;--no-experimental-fetch"

if [ ! -f "$deps/lib/cmake/GTest/GTestConfig.cmake" ]; then
  emcmake cmake -S /usr/src/googletest -B "$build/googletest" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON \
    -DCMAKE_CXX_FLAGS=-fwasm-exceptions >/dev/null
  cmake --build "$build/googletest" -j"$jobs" >/dev/null
  cmake --install "$build/googletest" >/dev/null
fi
if [ ! -f "$deps/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" ]; then
  mkdir -p "$deps/include" "$deps/share/cmake"
  ln -sfn /usr/include/nlohmann "$deps/include/nlohmann"
  rm -rf "$deps/share/cmake/nlohmann_json"
  cp -r /usr/share/cmake/nlohmann_json "$deps/share/cmake/nlohmann_json"
fi

emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DOHMBOX_BUILD_GUI=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" \
  -DGTest_DIR="$deps/lib/cmake/GTest" \
  -Dnlohmann_json_DIR="$deps/share/cmake/nlohmann_json" >/dev/null
cmake --build "$build" -j"$jobs"
cp "$build/tools/drive/ohmbox-drive.js" "$build/tools/drive/ohmbox-drive.wasm" "$build/"
