#!/usr/bin/env bash
# A long exact count on a terminal: its percentage on standard error, rewritten in place and cleared
# at the end, the count itself on standard output; with standard error a pipe, no percentage.
# Usage: ProgressOnTerminal.sh SCRIPT PROGRAM
set -euo pipefail
readonly script=$1 program=$2
# Some seconds on one thread of a current machine: long enough to show the percentage after its
# first second.
readonly n=100000 m=20000 threads=--threads=1
output=$(mktemp)
trap 'rm -f "$output"' EXIT

failed=0
# What the terminal showed: the program's standard error alone.
shown=$("$script" -qec "$(printf '%q ' "$program" --exact "$threads" "$n" "$m") >$(printf '%q' "$output")" \
  /dev/null </dev/null)
if [[ ! $shown =~ ^($'\r'\ *[0-9]+%)+$'\r'\ {4}$'\r'$ ]]; then
  echo "FAIL: the terminal showed [$(printf '%q' "$shown")]" >&2
  failed=1
fi
if [[ ! $(head -c 20 "$output") =~ ^[1-9][0-9]+$ || $(wc -c <"$output") -lt 400000 ]]; then
  echo "FAIL: the count was not written whole" >&2
  failed=1
fi
piped=$("$program" --exact "$n" "$m" 2>&1 >/dev/null | cat)
if [[ -n $piped ]]; then
  echo "FAIL: standard error to a pipe got [$(printf '%q' "$piped")]" >&2
  failed=1
fi
exit "$failed"
