#!/usr/bin/env bash
# Times the exact count's window on Qt's offscreen platform against the command's --exact: from
# choosing "Conteggio esatto…" to the digits shown, for (10^4, 5000) and (10^5, 1000), and the
# window thread's longest gap of a 10 ms timer while (10^5, 5·10^4) counts. Builds in
# build-measure-window, Release; the best of three runs of each.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-measure-window
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSURIETTIVE_WINDOW=ON -DBUILD_TESTING=OFF \
  -DSURIETTIVE_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j4 --target bench-exact-window suriettive-count >/dev/null

for pair in "10000 5000" "100000 1000" "100000 50000"; do
  # shellcheck disable=SC2086 # the pair is two arguments
  for run in 1 2 3; do
    /usr/bin/time -f "suriettive-count --exact $pair: %e s" \
      "$build/cli/suriettive-count" --exact $pair >/dev/null
  done 2>&1 | sort -t: -k2 -n | head -n1
  for run in 1 2 3; do
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen "$build/bench/bench-exact-window" $pair 2>/dev/null
  done | sort -t' ' -k10 -n | head -n1
done
