#!/usr/bin/env bash
# Times the exact count's window under wine with a number of a million digits: 3,321,928 onto 2
# counted in the main window (its overflow box dismissed), the window opened from the system menu:
# the seconds until the window shows the number, beside suriettive-count.exe --exact's for the same
# count, and the longest that the main window's thread took to answer meanwhile (the time the
# program could not be used).
# Usage: scripts/measure-memo-windows.sh   (needs a build-windows/: scripts/test-windows.sh)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$project/build-windows/shell/suriettive.exe
probe_program=$project/build-windows/tests/win32/window-probe.exe
count_program=$project/build-windows/cli/suriettive-count.exe
main_title="FUNZIONI SURIETTIVE"
exact_title="Conteggio esatto"

if [[ -z "${SCREENSHOT_ON_XVFB:-}" ]]; then
  require_file "$program" program "build it first (scripts/test-windows.sh)"
  require_file "$probe_program" probe "build it first (scripts/test-windows.sh)"
  require_tools xvfb-run xdotool
fi
rerun_on_xvfb "$@"

source "$project/scripts/wine-env.sh"
wine_env_start_own_prefix measure-prefix 96

probe() { "$WINE" "$probe_program" "$@" | tr -d '\r'; }
wait_for() {
  local -r deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || { echo "Gave up waiting for: $*" >&2; exit 1; }
    sleep 0.1
  done
}
window_shows() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
box_shown() { probe box >/dev/null; }
number_shown() { probe window "$exact_title" | grep -q $'^Static\tConteggio esatto pronto'; }

(cd "$(dirname "$program")" && exec "$WINE" "$program") &
wait_for 30 window_shows "$main_title"
sleep 1
# N, then M by Shift+Tab, then CONTEGGIA by Shift+Tab twice (the result field is hidden).
xdotool type --delay 20 3321928
xdotool key shift+Tab
xdotool type --delay 20 2
xdotool key shift+Tab shift+Tab Return
wait_for 20 box_shown
xdotool key Return
sleep 1
longest_wait=$(mktemp)
trap 'rm -f "$longest_wait"; wine_env_stop' EXIT
probe longestwait "$main_title" 8 >"$longest_wait" &
waiting=$!
start=$(date +%s.%N)
xdotool key alt+space Up Return
wait_for 600 number_shown
shown=$(echo "$(date +%s.%N) - $start" | bc)
wait "$waiting"
echo "3321928 onto 2, 1,000,000 digits, in the window: $shown s from the menu to the number;" \
  "the longest wait for the window's answer meanwhile: $(cat "$longest_wait") s"
start=$(date +%s.%N)
"$WINE" "$count_program" --exact 3321928 2 >/dev/null
echo "suriettive-count.exe --exact 3321928 2: $(echo "$(date +%s.%N) - $start" | bc) s"
