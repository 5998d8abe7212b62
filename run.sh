#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRDA_BUILD_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)"

exec ./build/mirda
