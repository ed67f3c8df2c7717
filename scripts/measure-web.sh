#!/usr/bin/env bash
# Measures the count alone at its longest point that runs to the end, (N, M) = (1, 16378), on the
# software Extended compiled to WebAssembly and run under node, against the same code compiled for
# this machine, in the same run; prints both times and how many times slower WebAssembly is.
# With "page", measures the page instead: builds build-web/suriettive.html as test-web.sh does,
# prints its size and gzip size, and times its start in headless Chromium against an empty page
# (tests/web/MeasureStart.py, LOADS first loads from file:// and from 127.0.0.1 each).
# With "exact", times the page's exact count, from the click on CONTEGGIA to the digits shown, on
# its workers (tests/web/MeasureExactCount.py) in Chromium, Firefox and WebKitGTK, each browser held
# to the cores CORES (taskset's list, 4 of them by default) and told it has as many; beside it the
# same counts natively on one thread (suriettive-count --exact), best of three each.
# A measurement, not a test: run it by hand on a quiet machine.
# Usage: scripts/measure-web.sh [page [LOADS] | exact [CORES]]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$project"
jobs=$(nproc)
N=1
M=16378

if [ "${1:-}" = page ]; then
  configure_web build-web
  quietly cmake --build build-web -j"$jobs" --target suriettive
  page=build-web/suriettive.html
  echo "$page: $(stat -c %s "$page") bytes, gzip -9 $(gzip -9c "$page" | wc -c) bytes"
  /usr/bin/python3 tests/web/MeasureStart.py "$page" "${2:-7}"
  exit
fi

if [ "${1:-}" = exact ]; then
  cores=${2:-0-3}
  sizes=("10000 5000" "100000 1000" "100000 50000")
  configure_web build-web
  quietly cmake --build build-web -j"$jobs" --target suriettive
  quietly cmake -S . -B build-measure-cli -DCMAKE_BUILD_TYPE=Release -DSURIETTIVE_WINDOW=OFF \
    -DBUILD_TESTING=OFF
  quietly cmake --build build-measure-cli -j"$jobs" --target suriettive-count
  echo "Native, one thread (suriettive-count --exact), best of 3:"
  TIMEFORMAT=%R
  for size in "${sizes[@]}"; do
    best=inf
    for _ in 1 2 3; do
      # shellcheck disable=SC2086
      run=$({ time taskset -c "${cores%%[,-]*}" build-measure-cli/cli/suriettive-count --exact $size \
        >/dev/null; } 2>&1)
      best=$(printf '%s\n' "$best" "$run" | sort -g | head -n1)
    done
    echo "(${size/ /, }): $best s"
  done
  count=$(taskset -c "$cores" nproc)
  for engine in chromium firefox webkit; do
    echo "The page in $engine on $count cores ($cores), click to digits, best of 3:"
    SURIETTIVE_ENGINE=$engine taskset -c "$cores" /usr/bin/python3 tests/web/MeasureExactCount.py \
      build-web/suriettive.html "$count" 3 "${sizes[@]/ /,}"
  done
  exit
fi

options=(-DCMAKE_BUILD_TYPE=Release -DSURIETTIVE_WINDOW=OFF -DBUILD_TESTING=OFF
  -DSURIETTIVE_BENCHMARKS=ON)
quietly cmake -S . -B build-web-bench-native "${options[@]}" -DSURIETTIVE_SOFT_EXTENDED=ON
quietly cmake --build build-web-bench-native -j"$jobs" --target bench-count-time
use_emscripten
quietly emcmake cmake -S . -B build-web-bench "${options[@]}"
quietly cmake --build build-web-bench -j"$jobs" --target bench-count-time

# Each program prints its best round in microseconds; the two take turns three times, and the
# best of each is kept, so that a busy moment of the machine falls on both alike.
best() { printf '%s\n' "$1" "$2" | sort -g | head -n1; }
native=inf
web=inf
for _ in 1 2 3; do
  run=$(build-web-bench-native/bench/bench-count-time "$N" "$M")
  native=$(best "$native" "$run")
  run=$(node build-web-bench/bench/bench-count-time.js "$N" "$M")
  web=$(best "$web" "$run")
done
echo "The count at (N, M) = ($N, $M) on the software Extended, in microseconds:"
echo "  $(uname -m), native: $native"
echo "  WebAssembly, node $(node --version): $web"
awk -v web="$web" -v native="$native" \
  'BEGIN { printf "  WebAssembly / native: %.2f\n", web / native }'
