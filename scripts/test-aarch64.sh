#!/usr/bin/env bash
# Cross-builds the whole program for aarch64 into build-aarch64/, the window included, and runs
# its tests under qemu through CTest: the software Extended on a machine without an x87. Needs
# scripts/install-deps.sh --tests.
set -euo pipefail
cd "$(dirname "$0")/.."

# Tests that qemu-user (7.2) cannot carry, and only those:
# - the start-up failure tests start the program itself, and Qt's clone of a child process with
#   a process descriptor fails there with EINVAL;
# - the window tests that draw at a scaled font or with scroll bars spin without a system call
#   under the emulator right after the program sets up its first worker thread, and qemu then
#   answers neither SIGTERM nor its debugger. The same tests pass in the x86-64 builds; the
#   contract suite on Qt is one test and holds such cases (contract-null runs here in its place).
emulator_limits='StartupFailureTest'
emulator_limits+='|ZeroMeasuring16PixelsGrowsEveryControlBy16Over13'
emulator_limits+='|ScrollBarTest\.AppearWhenTheClientAreaIsSmallerThanTheControls/'
emulator_limits+='(NarrowerThanTheResultField|LowerThanEsci|SmallerBothWays|NarrowerThanLabel6)'
emulator_limits+='|ScreenOfDensityTest\.GivesTheFontsTheirPixelsWithoutQtsOwnScaling/'
emulator_limits+='Screen(120|144|192)Dpi'
emulator_limits+='|WheelTest\.ScrollsTheClientArea/|FirstFocusScrollsTheNFieldIntoView'
emulator_limits+='|ActivationScrollsTheFocusBackIntoView'
emulator_limits+='|^contract-qt$'

# For the same reason the exact count runs on one thread here: under qemu-user 7.2 a dynamically
# linked program spins at its first thread, a plain pthread_create included. The exact count's
# window counts on a thread of its own, so its contract rows and the worker thread's cases run in
# the x86-64 builds only.
emulator_limits+='|^WorkerThreadTest\.'
export GTEST_FILTER='-ExactCount.*:ExactCountForm/*'

jobs=$(nproc)
cmake -S . -B build-aarch64 --toolchain cmake/aarch64-linux-gnu.cmake -DSURIETTIVE_WINDOW=ON \
  -DSURIETTIVE_BENCHMARKS=OFF -DBUILD_TESTING=ON -DSURIETTIVE_WERROR=ON \
  -DSURIETTIVE_EXACT_THREADS=OFF
cmake --build build-aarch64 -j"$jobs"
ctest --test-dir build-aarch64 --no-tests=error --output-on-failure \
  -j"$jobs" --exclude-regex "$emulator_limits"
