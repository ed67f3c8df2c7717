#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the main build, then the
# whole program, its window tests and real-window tests included, under AddressSanitizer and
# UndefinedBehaviorSanitizer with the core's fuzz targets (Clang) on the software Extended, the
# count-text fuzz target once more on the x87 beside the exact count's tests on cpp_int, the
# whole program cross-built for aarch64 and its tests run under qemu, the web page built with
# emscripten and tested under node and in headless Chromium, and the Windows programs
# cross-built with mingw-w64, tested under wine and packed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests
jobs=$(nproc)

cmake -S . -B build -DSURIETTIVE_WINDOW=ON -DBUILD_TESTING=ON -DSURIETTIVE_BENCHMARKS=ON \
  -DSURIETTIVE_WERROR=ON
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --no-tests=error --output-on-failure -j"$jobs"

CC=clang CXX=clang++ cmake -S . -B build-sanitize -DSURIETTIVE_WINDOW=ON \
  -DSURIETTIVE_BENCHMARKS=OFF -DSURIETTIVE_SANITIZE=ON -DSURIETTIVE_FUZZ=ON -DSURIETTIVE_WERROR=ON \
  -DSURIETTIVE_SOFT_EXTENDED=ON
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --no-tests=error --output-on-failure -j"$jobs"

# The count text's fuzz target on the x87 Extended as well (the sanitizer build fuzzes the
# software one); and, in the same small build, the exact count's tests on cpp_int's big numbers,
# as on Windows and in the page, at native speed and with GMP as their reference.
CC=clang CXX=clang++ cmake -S . -B build-fuzz-x87 -DSURIETTIVE_WINDOW=OFF \
  -DSURIETTIVE_BENCHMARKS=OFF -DSURIETTIVE_SANITIZE=ON -DSURIETTIVE_FUZZ=ON -DSURIETTIVE_WERROR=ON \
  -DSURIETTIVE_EXACT_BIGINT=cpp_int
cmake --build build-fuzz-x87 -j"$jobs" --target fuzz-count-to-text test-exact
ctest --test-dir build-fuzz-x87 --no-tests=error --output-on-failure -R '^fuzz-count-to-text$'
ctest --test-dir build-fuzz-x87 --no-tests=error --output-on-failure -j"$jobs" -L '^exact$'

scripts/test-aarch64.sh
scripts/test-web.sh
scripts/test-windows.sh
