#!/usr/bin/env bash
# Cross-builds both Windows programs and their tests into build-windows/ with mingw-w64, runs the
# tests under wine through CTest, checks that two Release builds of the programs are the same
# files, packs the zip and the installer (scripts/package-windows.sh),
# and installs, runs and uninstalls that installer under wine. Needs
# scripts/install-deps.sh --tests.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
version=$(sed -n 's/^project(suriettive VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

source scripts/wine-env.sh
trap wine_env_stop EXIT

cmake -S . -B build-windows --toolchain cmake/x86_64-w64-mingw32.cmake -DSURIETTIVE_WINDOW=ON \
  -DSURIETTIVE_BENCHMARKS=OFF -DBUILD_TESTING=ON -DSURIETTIVE_WERROR=ON
cmake --build build-windows -j"$jobs"
ctest --test-dir build-windows --no-tests=error --output-on-failure -j"$jobs"
# Two Release builds of the programs, in folders at different paths, byte for byte the same.
tests/windows-reproducible/CompareBuilds.sh

scripts/package-windows.sh
tests/windows-install/InstallTest.sh "build-windows/suriettive-$version-setup.exe" "$version" \
  window
