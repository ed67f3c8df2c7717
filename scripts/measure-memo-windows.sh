#!/usr/bin/env bash
# Times the exact count's window under wine with a number of a million digits: 3,321,928 onto 2
# counted in the main window (its overflow box dismissed), the window opened from the system menu,
# the seconds until the window shows the number; then the memo alone, as the probe sets a text of
# a million digits in it three times: the seconds of setting it, of painting it, and of scrolling
# to its end and painting again.
# Usage: scripts/measure-memo-windows.sh   (needs a build-windows/: scripts/test-windows.sh)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$project/build-windows/shell/suriettive.exe
probe_program=$project/build-windows/tests/win32/window-probe.exe
main_title="FUNZIONI SURIETTIVE"
exact_title="Conteggio esatto"

if [[ -z "${SCREENSHOT_ON_XVFB:-}" ]]; then
  require_file "$program" program "build it first (scripts/test-windows.sh)"
  require_file "$probe_program" probe "build it first (scripts/test-windows.sh)"
  require_tools xvfb-run xdotool
fi
rerun_on_xvfb "$@"

source "$project/scripts/wine-env.sh"
WINEPREFIX=$project/build-windows/measure-prefix
wine_env_start
trap wine_env_stop EXIT
"$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1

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
start=$(date +%s.%N)
xdotool key alt+space Up Return
wait_for 600 number_shown
echo "3321928 onto 2, 1,000,000 digits: shown $(echo "$(date +%s.%N) - $start" | bc) s after the menu"
echo "a million digits set in the memo: set, painted, scrolled to the end and painted (s):"
for _ in 1 2 3; do probe settext "$exact_title" 1000000; done
