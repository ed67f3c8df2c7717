#!/usr/bin/env bash
# Runs suriettive-count on every pair of field texts in EXAMPLES (after "--", so that a text such
# as --5 stays a text), with "." and with "," as the decimal separator, and compares what it
# prints and its exit codes with GOLDEN, which the x87 build wrote: every build, x87 or software,
# on any machine, must give exactly these.
# Usage: CountExamples.sh EXAMPLES GOLDEN LOCALE_DIR [EMULATOR ARGUMENT...] PROGRAM
# With WRITE_GOLDEN=1 it writes GOLDEN instead of comparing.
set -euo pipefail

examples=$1
golden=$2
export LOCPATH=$3
shift 3

actual=$(mktemp)
trap 'rm -f "$actual" "$actual.out" "$actual.err"' EXIT
for locale in C de_DE.UTF-8; do
  while IFS=$'\t' read -r n_text m_text; do
    status=0
    LC_ALL=$locale "$@" -- "$n_text" "$m_text" >"$actual.out" 2>"$actual.err" || status=$?
    # Read with builtins: one process per example, the program's own.
    IFS= read -r -d '' output <"$actual.out" || true
    IFS= read -r -d '' error <"$actual.err" || true
    # A Windows program ends its lines with CR LF, as every console program there does.
    output=${output//$'\r\n'/$'\n'} error=${error//$'\r\n'/$'\n'}
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$locale" "$n_text" "$m_text" "$status" \
      "${output//$'\n'/|}" "${error//$'\n'/|}" >>"$actual"
  done <"$examples"
done

if [[ "${WRITE_GOLDEN:-}" == 1 ]]; then
  cp "$actual" "$golden"
  exit 0
fi
diff -u "$golden" "$actual"
