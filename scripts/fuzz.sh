#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each from its seed corpus, side by
# side: the data file and CSV import. Inputs may grow past what each reader accepts: the longest
# data file worth decoding (79,967 bytes, the longest encoding of an image) and a CSV record
# (64 KiB, in files/csv_limits.h; a seed comes close to it).
# Usage: scripts/fuzz.sh [seconds]   (default 60, for each target)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang libclang-rt-14-dev

source scripts/build-settings.sh

build=build/fuzz
CC=clang CXX=clang++ zr_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZR640_FUZZ=ON -DZR640_GUI=OFF
cmake --build "$build" -j2 --target fuzz_data_file fuzz_csv_import

# New inputs go to a scratch folder; the committed seeds stay as they are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir "$work/data_file" "$work/csv_import"
# The two targets run side by side, a core each, each for the whole time; the output of each is
# shown once both have ended, and the run fails when either found anything.
"$build/fuzz/fuzz_data_file" -max_total_time="${1:-60}" -max_len=81920 -timeout=10 \
    -artifact_prefix="$build/crash-" -print_final_stats=1 "$work/data_file" fuzz/corpus \
    >"$work/data_file.log" 2>&1 &
data_file=$!
"$build/fuzz/fuzz_csv_import" -max_total_time="${1:-60}" -max_len=81920 -timeout=10 \
    -dict=fuzz/csv.dict -artifact_prefix="$build/csv-crash-" -print_final_stats=1 \
    "$work/csv_import" fuzz/corpus_csv >"$work/csv_import.log" 2>&1 &
csv_import=$!
status=0
wait "$data_file" || status=1
cat "$work/data_file.log"
wait "$csv_import" || status=1
cat "$work/csv_import.log"
exit "$status"
