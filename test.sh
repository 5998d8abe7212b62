#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
#   ./test.sh             the normal build, with gcc (build/)
#   ./test.sh --sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer
#                         (build-sanitize/)
#   ./test.sh --clang     the same built with clang (build-clang/)
set -euo pipefail
cd "$(dirname "$0")"

build_dir=build
# Tests are switched on explicitly: ./run.sh configures the same build/ folder without them.
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRDA_BUILD_TESTS=ON)
case "${1:-}" in
--sanitize)
    build_dir=build-sanitize
    cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DMIRDA_SANITIZE=ON -DMIRDA_BUILD_TESTS=ON)
    ;;
--clang)
    build_dir=build-clang
    # Targets that only clang can build (the fuzz targets need its libFuzzer) are switched on
    # here by their option, so that they are built and run in this folder and CI needs no
    # further build.
    cmake_args+=(-DCMAKE_CXX_COMPILER=clang++ -DMIRDA_FUZZ=ON)
    ;;
"") ;;
*)
    echo "usage: $0 [--sanitize | --clang]" >&2
    exit 64
    ;;
esac

./tools/install-deps.sh

# ccache, when present, lets the variants and the CI share what is already compiled.
if command -v ccache >/dev/null; then
    cmake_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B "$build_dir" "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)"
