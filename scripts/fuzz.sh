#!/usr/bin/env bash
# Builds the data file fuzz target with clang and libFuzzer and runs it from the seed corpus.
# Usage: scripts/fuzz.sh [seconds]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang libclang-rt-14-dev

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZR640_FUZZ=ON -DZR640_GUI=OFF >/dev/null
cmake --build "$build" -j2 --target fuzz_data_file

# New inputs go to a scratch folder; the committed seeds stay as they are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/fuzz/fuzz_data_file" -max_total_time="${1:-60}" -max_len=12288 -timeout=10 \
    -artifact_prefix="$build/crash-" -print_final_stats=1 "$work" fuzz/corpus
