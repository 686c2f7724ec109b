#!/usr/bin/env bash
# Cross-builds the plain C++ layers (core/, files/) and the portable test program for 64-bit
# Windows with MinGW-w64, then runs the program under Wine; fails on any failed check.
# Installs MinGW-w64 and Wine when they are missing. Needs no display.
# Usage: scripts/windows-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh mingw-w64 wine wine64

build=build/windows
# A Wine prefix of its own, made afresh in the build folder: no window, no questions, no
# downloads (Mono and Gecko are not needed), none of Wine's own messages. It is made while the
# cross-build runs, which it does not need.
export WINEPREFIX="$PWD/$build/wine-prefix" WINEDEBUG=-all DISPLAY= WAYLAND_DISPLAY=
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$build"
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1 &
prefix=$!

source scripts/build-settings.sh
zr_configure "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
    -DZR640_QT=OFF -DCMAKE_BUILD_TYPE=Debug -DZR640_WERROR=ON
cmake --build "$build" -j2

wait "$prefix" || { echo "Wine could not make its prefix in $WINEPREFIX" >&2; exit 1; }
status=0
ctest --test-dir "$build" --output-on-failure --timeout 600 || status=$?
wineserver --wait  # the prefix's server ends with its last program
exit "$status"
