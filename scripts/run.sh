#!/usr/bin/env bash
# Installs what is missing, builds Ohmbox and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target ohmbox
exec ./build/src/qt/ohmbox
