#!/usr/bin/env bash
# Builds the Debian package build/package/zr640_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev
source scripts/build-settings.sh
# The programs the package installs and nothing of the tests, which scripts/test.sh builds.
zr_configure build/package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DZR640_TESTS=OFF
cmake --build build/package -j2
(cd build/package && cpack -G DEB >/dev/null)
ls build/package/*.deb
