#!/usr/bin/env bash
# Cross-builds both Windows programs and their tests into build-windows/ with mingw-w64, runs the
# tests under wine through CTest, builds and packs the zip and the installer in
# build-windows-release/ (scripts/package-windows.sh), checks that a second Release build of the
# programs at another path gives the same files, and installs, runs and uninstalls that installer
# under wine in each way. Needs scripts/install-deps.sh --tests.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$project"

jobs=$(nproc)
version=$(sed -n 's/^project(suriettive VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

source scripts/wine-env.sh
wine_env_start
trap wine_env_stop EXIT

cmake -S . -B build-windows --toolchain cmake/x86_64-w64-mingw32.cmake -DSURIETTIVE_WINDOW=ON \
  -DSURIETTIVE_BENCHMARKS=OFF -DBUILD_TESTING=ON -DSURIETTIVE_WERROR=ON
cmake --build build-windows -j"$jobs"
ctest --test-dir build-windows --no-tests=error --output-on-failure -j"$jobs"

scripts/package-windows.sh
# A second Release build of the programs, in a folder at another path, byte for byte the same as
# the packaging build's.
tests/windows-reproducible/CompareBuilds.sh build-windows-release
tests/windows-install/InstallTest.sh "build-windows-release/suriettive-$version-setup.exe" \
  "$version"
