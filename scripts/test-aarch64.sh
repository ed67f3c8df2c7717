#!/usr/bin/env bash
# Cross-builds the core, suriettive-count and the core and reference tests for aarch64 into
# build-aarch64/ and runs them under qemu through CTest: the software Extended on a machine
# without an x87. Needs scripts/install-deps.sh --tests.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
cmake -S . -B build-aarch64 --toolchain cmake/aarch64-linux-gnu.cmake -DSURIETTIVE_WINDOW=OFF \
  -DSURIETTIVE_BENCHMARKS=OFF -DBUILD_TESTING=ON -DSURIETTIVE_WERROR=ON
cmake --build build-aarch64 -j"$jobs"
ctest --test-dir build-aarch64 --no-tests=error --output-on-failure -j"$jobs"
