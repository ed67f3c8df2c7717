#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DSURIETTIVE_WINDOW=ON -DBUILD_TESTING=OFF -DSURIETTIVE_BENCHMARKS=OFF
cmake --build build -j"$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display to open the window on; the calculator is built as build/shell/suriettive."
  echo "Counting without a window: build/cli/suriettive-count 3 2 -> $(build/cli/suriettive-count 3 2)"
  exit 0
fi
exec build/shell/suriettive
