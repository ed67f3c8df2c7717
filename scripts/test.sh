#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the main build, then the
# whole program, its window tests and real-window tests included, under AddressSanitizer and
# UndefinedBehaviorSanitizer with the core's fuzz targets (Clang).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests
jobs=$(nproc)

cmake -S . -B build -DSURIETTIVE_WINDOW=ON -DBUILD_TESTING=ON -DSURIETTIVE_BENCHMARKS=ON \
  -DSURIETTIVE_WERROR=ON
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --no-tests=error --output-on-failure -j"$jobs"

CC=clang CXX=clang++ cmake -S . -B build-sanitize -DSURIETTIVE_WINDOW=ON \
  -DSURIETTIVE_BENCHMARKS=OFF -DSURIETTIVE_SANITIZE=ON -DSURIETTIVE_FUZZ=ON -DSURIETTIVE_WERROR=ON
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --no-tests=error --output-on-failure -j"$jobs"
