#!/usr/bin/env bash
# Mutation testing of the core, run by hand (never in CI): plants sampled mutants one at a time
# into copies of the source tree and tells, per file and per area, which the tests kill.
#
#   scripts/mutate.sh --seed S --count N [--jobs J] [--files GLOB] [--out DIR] [--report DIR]
#                     [--cmake OPTION]... [--report-only]
#
# Mutants: relational (< <= > >= == !=), arithmetic (+ -, * /, ++ --, << >>, & | and their
# assignments), constant (0 and 1, n to n+1 or n-1, true and false) and statement (a statement or
# a call deleted, a return's value replaced by {}), in core/1-extended, core/2-counting,
# core/3-text, core/2-exact and core/4-exact-texts; never in comments, strings, preprocessor lines
# or static_asserts. The sample is stratified by file (GLOB narrows it, e.g. 'core/3-text/*').
# Each of J build trees (default 4) in DIR (default build-mutate) is a copy of this checkout's
# tracked files with a core-only Release build and its tests, configured once and kept; a mutant
# is written into a copy, built there, then the tests of its area run under a time-out, and the
# file is restored. The checkout itself is never touched.
#
# Each mutant is killed, timed-out (killed by a hang), survived, did-not-build, or same-code (the
# compiler made every object file as before: nothing to test in this build). Results go to
# DIR/results-seed<S>-count<N>.jsonl as they come; an interrupted run (Ctrl+C) takes its mutant
# out and goes on where it stopped when run again with the same options. summary.md and
# survivors-<area>.md, with each survivor's diff, are rewritten in the report folder after every
# mutant; equivalent.txt there ("<id> <reason>" a line) marks survivors judged equivalent, and
# notes.txt (the same form) adds a remark to a survivor; --report-only rewrites the reports from
# the results kept, running nothing. --cmake=-DSURIETTIVE_EXACT_BIGINT=cpp_int (with an --out of
# its own) tests the big numbers of the page and of Windows, which GMP replaces here. More in docs/testing.md; lint the helper
# with flake8 --max-line-length=100 scripts/mutate.
set -euo pipefail
# Debian's own Python 3 and its standard library alone.
exec /usr/bin/python3 "$(dirname "$0")/mutate/main.py" "$@"
