#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz in the clang build folder (build-clang/, the one of
# ./test.sh --clang) and runs each one for a
# bounded time, starting from its committed seeds; fails on any finding.
#   tools/run-fuzzers.sh [SECONDS]    seconds per target, 60 by default
# Findings (crash-*, leak-*, timeout-* inputs) land in build-clang/fuzz-findings/; the corpus a
# run grows stays in build-clang/fuzz-corpus/ and is used again by the next run.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh

seconds="${1:-60}"
build_dir=build-clang
targets=(fuzz_integer_text fuzz_field_list fuzz_table_text fuzz_examinee_file fuzz_settings_file
    fuzz_class_summary fuzz_spreadsheet_import)

# The clang build of ./test.sh --clang, configured the same way: one folder serves the clang
# tests and the fuzz targets.
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRDA_BUILD_TESTS=ON -DCMAKE_CXX_COMPILER=clang++
    -DMIRDA_FUZZ=ON)
if command -v ccache >/dev/null; then
    cmake_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target mirda_fuzzers

findings="$build_dir/fuzz-findings"
mkdir -p "$findings"
export UBSAN_OPTIONS=print_stacktrace=1
failed=()
for target in "${targets[@]}"; do
    corpus="$build_dir/fuzz-corpus/$target"
    mkdir -p "$corpus"
    echo "== $target: $seconds s"
    if ! "$build_dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$target-" \
        "$corpus" "tests/fuzz/corpus/$target" 2>"$build_dir/fuzz-corpus/$target.log"; then
        tail -n 40 "$build_dir/fuzz-corpus/$target.log"
        failed+=("$target")
    else
        grep -E "stat::number_of_executed_units|cov:" "$build_dir/fuzz-corpus/$target.log" |
            tail -n 2 || true
    fi
done
if ((${#failed[@]} > 0)); then
    echo "fuzzing found problems in: ${failed[*]} (inputs in $findings)" >&2
    exit 1
fi
echo "fuzzing: no findings"
