#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test.
# Usage: scripts/test.sh [--sanitize]   (--sanitize: AddressSanitizer + UBSan build)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/build-settings.sh

build=build/test
flags=(-DCMAKE_BUILD_TYPE=Debug -DZR640_WERROR=ON -DZR640_LINKER=lld)
if [ "${1:-}" = "--sanitize" ]; then
    build=build/sanitize
    # Every test, and what the tests run; not the benchmarks. Each library is compiled a few
    # sources at a time (a unity build): the plain build above compiles each source on its own.
    flags+=(-DZR640_SANITIZE=ON -DZR640_BENCH=OFF -DCMAKE_UNITY_BUILD=ON)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
export QT_QPA_PLATFORM=offscreen
zr_configure "$build" "${flags[@]}"
cmake --build "$build" -j2
ctest --test-dir "$build" --output-on-failure -j2 --timeout 600
