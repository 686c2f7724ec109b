#!/usr/bin/env bash
# Installs what is missing, builds the desktop program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/build-settings.sh
zr_configure build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j2 --target zr640
exec build/release/app/zr640 "$@"
