#!/usr/bin/env bash
# Builds the programs and the benchmarks in Release (build-bench/) and prints, measured in one
# run on this machine, each step's figure beside its anchor: now, anchor, ratio and goal.
#   bench/ratios.sh            five runs of each step (the slow CLI steps three), medians
#   bench/ratios.sh --quick    one run of each, for a look
#   bench/ratios.sh --quick --only=memory --million=/tmp/d1m.csv   import, summary and window
#                              memory alone
#   bench/ratios.sh --quick --only=startup       the offscreen start-up rows alone
#   bench/ratios.sh --quick --only=startup-x11   the start-up under X alone (on an X server and
#                              window manager of its own: tools/under-x11.sh)
#   bench/ratios.sh --quick --only=export    the export of 100,000 examinees beside iconv alone
#                              (--only=score: the score command's rows)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-bench
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DMIRDA_BUILD_TESTS=OFF \
    -DMIRDA_BUILD_BENCHMARKS=ON "${launcher[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" >/dev/null

export QT_QPA_PLATFORM=offscreen
exec python3 bench/ratios.py "$build_dir" "$@"
