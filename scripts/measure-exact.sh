#!/usr/bin/env bash
# Times the exact count beside FLINT's in the same run, digits included:
#   scripts/measure-exact.sh            # the grid natively, then WebAssembly and Windows
#   scripts/measure-exact.sh --native   # the native sections alone
#   scripts/measure-exact.sh --long     # also the counts estimated at more than ten minutes
#   taskset -c 0-7 scripts/measure-exact.sh --native   # "every core" is then those eight
# For each (N, M) it prints the best time of ours on one thread and on every core the script may
# use, FLINT's (arith_stirling_number_2 times M!, printed in decimal, one thread) and the ratios;
# the longest of our counts of at most 200 digits; the peak memory (maximum resident set) of both
# at (10^5, 5·10^4); our estimate (SizeOfCount) beside the real time and memory of counts up to
# 2^31 - 1; and the WebAssembly build under node and the Windows build under wine against the
# native one, each beside its own estimate. FLINT (libflint-dev) is a dependency of this benchmark only: the script installs it
# when it is missing. Builds in build-measure*, Release. Needs scripts/install-deps.sh --tests for
# the other targets.
set -euo pipefail
cd "$(dirname "$0")/.."
native_only=false
long=false
for argument; do
  case $argument in
    --native) native_only=true ;;
    --long) long=true ;;
    *) echo "usage: $0 [--native] [--long]" >&2; exit 2 ;;
  esac
done

if ! dpkg-query -W -f='${db:Status-Status}' libflint-dev 2>/dev/null | grep -qx installed; then
  as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    libflint-dev
fi

jobs=$(nproc)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
quietly() {
  "$@" >"$log" 2>&1 || { cat "$log" >&2; return 1; }
}
build_options=(-DCMAKE_BUILD_TYPE=Release -DSURIETTIVE_WINDOW=OFF -DBUILD_TESTING=OFF
  -DSURIETTIVE_BENCHMARKS=ON)

quietly cmake -S . -B build-measure "${build_options[@]}"
quietly cmake --build build-measure -j"$jobs" --target bench-exact-time bench-exact-estimate
ours=build-measure/bench/bench-exact-time
estimate=build-measure/bench/bench-exact-estimate
flint=build-measure/flint-time
gcc -O2 -Wall bench/exact/FlintTime.c -o "$flint" -lflint -lgmp

# Best of a few runs; the long counts once.
repeats() {
  if (( $1 <= 1000 )); then echo 200; elif (( $1 <= 10000 )); then echo 5; else echo 1; fi
}
seconds() { cut -d' ' -f1 <<<"$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

cores=$(nproc)
echo "Native x86-64, digits printed (seconds); ours on 1 thread and on $cores, FLINT on 1:"
printf '%-18s %10s %12s %12s %12s %9s %9s\n' "(N, M)" digits "ours 1" "ours $cores" FLINT \
  "1/FLINT" "$cores/FLINT"
grid=("20 20" "1000 500" "10000 100" "10000 5000" "100000 1000" "100000 50000" "1000000 1000"
  "1000000 100000")
declare -A native
for size in "${grid[@]}"; do
  read -r n m <<<"$size"
  r=$(repeats "$n")
  one=$("$ours" "$n" "$m" "$r" 1)
  every=$("$ours" "$n" "$m" "$r" 0)
  theirs=$("$flint" "$n" "$m" "$r")
  native[$size]=$(seconds "$one")
  printf '%-18s %10s %12s %12s %12s %9s %9s\n' "($n, $m)" "${one#* }" "$(seconds "$one")" \
    "$(seconds "$every")" "$(seconds "$theirs")" "$(ratio "$(seconds "$one")" "$(seconds "$theirs")")" \
    "$(ratio "$(seconds "$every")" "$(seconds "$theirs")")"
done

# Counts of at most 200 digits, where the methods and the primes' tables change.
longest=0
longest_size=
for size in "150 20" "117 50" "100 50" "125 120" "200 10" "664 2" "160 60" "130 100" "180 40"; do
  read -r n m <<<"$size"
  mine=$("$ours" "$n" "$m" 2000 1)
  (( ${mine#* } <= 200 )) || continue
  if awk -v a="$(seconds "$mine")" -v b="$longest" 'BEGIN { exit !(a > b) }'; then
    longest=$(seconds "$mine")
    longest_size="($n, $m), ${mine#* } digits"
  fi
done
echo "Longest count of at most 200 digits: $longest s at $longest_size"

echo "Peak memory at (10^5, 5·10^4) (maximum resident set, KB):"
for program in "$ours" "$flint"; do
  /usr/bin/time -v "$program" 100000 50000 2>&1 >/dev/null |
    sed -n "s|.*Maximum resident set size (kbytes): |  $(basename "$program"): |p"
done

# The estimate against the count: each shape on every core, the time (the best of a few runs for
# the short ones) and the maximum resident set (the program's own few MiB included) beside what
# SizeOfCount reckoned for them; the goal is a time within 0.5 to 2 times the estimate. A count
# estimated at more than ten minutes is left out unless --long is given, and one that this
# machine's memory refuses is only named.
memory_bytes=$(( $(awk '/^MemTotal:/ { print $2 }' /proc/meminfo) * 1024 ))
echo "Estimate against the count on $cores threads (seconds, MiB):"
printf '%-22s %10s %10s %7s %10s %10s %7s\n' "(N, M)" estimate real ratio "est. MiB" "real MiB" \
  ratio
for size in "10000 100" "100000 1000" "100000 50000" "1000000 1000" "1000000 100000" \
  "3000000 1000" "10000000 200" "1000000000 3" "2147483647 2" "2147483647 3" "2147483647 20"; do
  read -r n m <<<"$size"
  read -r guess bytes < <("$estimate" "$n" "$m" 0)
  line=$(printf '%-22s %10.3f' "($n, $m)" "$guess")
  if (( bytes > memory_bytes )); then
    echo "$line  refused here: $(( bytes >> 20 )) MiB estimated"
    continue
  fi
  if ! $long && awk -v s="$guess" 'BEGIN { exit !(s > 600) }'; then
    echo "$line  left out: estimated at more than ten minutes (--long runs it)"
    continue
  fi
  resident=$( { /usr/bin/time -f '%M' "$ours" "$n" "$m" "$(repeats "$n")" 0 >"$log"; } 2>&1 )
  real=$(seconds "$(cat "$log")")
  printf '%s %10s %7s %10d %10d %7s\n' "$line" "$real" "$(ratio "$real" "$guess")" \
    $(( bytes >> 20 )) $(( resident >> 10 )) "$(ratio "$resident" "$(( bytes >> 10 ))")"
done

# Short counts in one process, as a program that links the count and calls it many times: every
# count below 1000 digits of a spread of M from 2 to N for N up to 3000, and two longer ones near
# M = N, ours against FLINT's twin on one quiet core (the least busy over a second).
quietly cmake --build build-measure -j"$jobs" --target bench-exact-small-table
small_table=build-measure/bench/bench-exact-small-table
flint_small_table=build-measure/flint-small-table
gcc -O2 -Wall bench/exact/FlintSmallTable.c -o "$flint_small_table" -lflint -lgmp
quiet_core=$( { head -n "$((jobs + 1))" /proc/stat; sleep 1; head -n "$((jobs + 1))" /proc/stat; } |
  awk '/^cpu[0-9]/ { busy = $2 + $3 + $4 + $7 + $8; if ($1 in first) { d = busy - first[$1];
         if (best == "" || d < least) { least = d; best = substr($1, 4) } } else first[$1] = busy }
       END { print best }')
small_pairs=$(for n in 10 20 50 100 117 200 300 500 1000 2000 3000; do
  awk -v n="$n" 'BEGIN { split("2 3 4 5 8 12 20 30 50", fixed, " "); for (i in fixed) print n, fixed[i]
    split("0.05 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 0.95", share, " ")
    for (i in share) print n, int(n * share[i]); for (d = 0; d <= 10; d += (d < 3 ? 1 : 7)) print n, n - d }' |
    awk '$2 >= 2 && $2 <= $1' | sort -n -k2 -u
done; echo "117 50"; echo "200 100")
small_run() {  # program [MAX_DIGITS]: the pairs on standard input timed on the quiet core
  taskset -c "$quiet_core" "$@"
}
best_of_rounds() {  # the least time of each pair over the rounds' lines
  awk '{ key = $1 " " $2
         if (!(key in best) || best[key] == "-" || ($4 != "-" && $4 + 0 < best[key] + 0)) best[key] = $4
         if (!(key in order)) { order[key] = ++count; line[count] = key; digits[key] = $3 } }
       END { for (i = 1; i <= count; ++i) print line[i], digits[line[i]], best[line[i]] }'
}
# Ours and FLINT's in turn, twice, so that a neighbour busy for a while weighs on neither alone.
ours_small=$(small_run "$small_table" 999 <<<"$small_pairs"; small_run "$small_table" <<<$'3000 2999\n5000 4990')
timed_pairs=$(awk '$4 != "-" { print $1, $2 }' <<<"$ours_small")
theirs_small=$(small_run "$flint_small_table" <<<"$timed_pairs")
ours_small=$(echo "$ours_small"; small_run "$small_table" <<<"$timed_pairs")
theirs_small=$(echo "$theirs_small"; small_run "$flint_small_table" <<<"$timed_pairs")
ours_small=$(best_of_rounds <<<"$ours_small")
theirs_small=$(best_of_rounds <<<"$theirs_small")
echo "Counts below 1000 digits in one process, core $quiet_core, best of many (microseconds):"
awk 'NR == FNR { flint[$1 " " $2] = $4; next }
  FNR == 1 { printf "  %-14s %6s %10s %10s %7s\n", "(N, M)", "digits", "ours", "FLINT", "ratio" }
  $4 != "-" { key = $1 " " $2; r = $4 / flint[key]
    printf "  %-14s %6d %10.2f %10.2f %7.2f\n", "(" $1 ", " $2 ")", $3, 1e6 * $4, 1e6 * flint[key], r
    if ($3 < 1000 && r > worst) { worst = r; worst_at = "(" $1 ", " $2 ")" }
    if ($3 <= 200 && $4 > longest) { longest = $4; longest_at = "(" $1 ", " $2 "), " $3 " digits" } }
  END { printf "Worst ratio below 1000 digits: %.2f at %s\n", worst, worst_at
        printf "Longest count of at most 200 digits in one process: %.2f us at %s\n", 1e6 * longest, longest_at }' \
  <(echo "$theirs_small") <(echo "$ours_small")
$native_only && exit 0

cross_grid=("10000 5000" "100000 1000" "100000 50000")
compare_with_native() {  # name goal runner time-program estimate-program
  local name=$1 goal=$2 runner=$3 time_program=$4 estimate_program=$5
  echo "$name against native (goal at most ${goal}x), and its own estimate on one thread:"
  for size in "${cross_grid[@]}"; do
    read -r n m <<<"$size"
    local theirs guess
    theirs=$("$runner" "$time_program" "$n" "$m" "$(repeats "$n")")
    guess=$("$runner" "$estimate_program" "$n" "$m" 1 | cut -d' ' -f1)
    printf '  (%s, %s): %s s, native %s s, %sx; estimate %.3f s\n' "$n" "$m" \
      "$(seconds "$theirs")" "${native[$size]}" "$(ratio "$(seconds "$theirs")" "${native[$size]}")" \
      "$guess"
  done
}

export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
quietly emcmake cmake -S . -B build-measure-web "${build_options[@]}"
quietly cmake --build build-measure-web -j"$jobs" --target bench-exact-time bench-exact-estimate
compare_with_native "WebAssembly under node" 3 node build-measure-web/bench/bench-exact-time.js \
  build-measure-web/bench/bench-exact-estimate.js

quietly cmake -S . -B build-measure-windows --toolchain cmake/x86_64-w64-mingw32.cmake \
  "${build_options[@]}"
quietly cmake --build build-measure-windows -j"$jobs" --target bench-exact-time bench-exact-estimate
# The prefix is made on the first run, as for the tests (scripts/test-windows.sh).
source scripts/wine-env.sh
quietly wine_env_start
trap 'wine_env_stop; rm -f "$log"' EXIT
compare_with_native "Windows under wine" 2.5 "$WINE" build-measure-windows/bench/bench-exact-time.exe \
  build-measure-windows/bench/bench-exact-estimate.exe
