#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test headless.
#   ./test.sh             the normal build
#   ./test.sh --sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/)
set -euo pipefail
cd "$(dirname "$0")"

build_dir=build
# Tests are switched on explicitly: ./run.sh configures the same build/ folder without them.
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRDA_BUILD_TESTS=ON)
if [[ "${1:-}" == "--sanitize" ]]; then
    build_dir=build-sanitize
    cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DMIRDA_SANITIZE=ON -DMIRDA_BUILD_TESTS=ON)
fi

./tools/install-deps.sh

cmake -S . -B "$build_dir" "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)"
