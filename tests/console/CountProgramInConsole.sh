#!/usr/bin/env bash
# suriettive-count writing to a real console under wine: each case's rows, read back from the
# console's screen, and its exit code. Texts outside ASCII and beyond the first 65536 characters
# (a pair of surrogates) must read back as typed, whatever the console's code page.
# Usage: CountProgramInConsole.sh SCRIPT WINE READER PROGRAM
set -euo pipefail
readonly script=$1 wine=$2 reader=$3 program=$4
output=$(mktemp)
trap 'rm -f "$output"' EXIT

failed=0
# Runs the program with the arguments in the console that `script` gives wine.
check() {
  local -r expected_rows=$1 expected_exit=$2
  shift 2
  local command exit=0
  command=$(printf '%q ' "$wine" "$reader" "Z:$output" "$program" "$@")
  : >"$output"
  timeout 60 "$script" -qec "$command" /dev/null >/dev/null </dev/null || exit=$?
  if [[ $(cat "$output") != "$expected_rows" || $exit != "$expected_exit" ]]; then
    echo "FAIL: $*: the console shows [$(cat "$output")], exit $exit;" \
      "expected [$expected_rows], exit $expected_exit" >&2
    failed=1
  fi
}

# The count to standard output, and the error box's message to standard error.
check 6 0 3 2
check "'3é3é3é3é3é3é3é3é3é3é' is not a valid integer value." 1 3é3é3é3é3é3é3é3é3é3é 2
check "'Приве́т' is not a valid integer value." 1 2 Приве́т
check "'😀𝟑😀' is not a valid integer value." 1 😀𝟑😀 2
exit "$failed"
