#!/usr/bin/env bash
# Renews docs/windows.md's picture of the exact count's window under wine: starts
# build-windows/shell/suriettive.exe in Xvfb at 96 dots per inch, counts 40 onto 40 by the
# keyboard, opens "Conteggio esatto…" from the result field's context menu by a right click, and
# saves the window as wine draws it, frame included, once the number shows.
# Usage: scripts/screenshot-exact-count-windows.sh [OUTPUT]
#        (default docs/exact-count-windows-screenshot.png)
# Needs scripts/install-deps.sh --tests and a build-windows/ (scripts/test-windows.sh).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$project/build-windows/shell/suriettive.exe
output=$(realpath -m "${1:-$project/docs/exact-count-windows-screenshot.png}")
title="FUNZIONI SURIETTIVE"
exact_title="Conteggio esatto"

if [[ -z "${SCREENSHOT_ON_XVFB:-}" ]]; then
  require_file "$program" program "build it first (scripts/test-windows.sh)"
  require_tools xvfb-run xdotool import
fi
rerun_on_xvfb "$output"

source "$project/scripts/wine-env.sh"
wine_env_start_own_prefix screenshot-exact-prefix 96

window_shows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .; }
wait_for_window() {
  local -r deadline=$((SECONDS + 30))
  until window_shows "$1" >/dev/null; do
    if ((SECONDS >= deadline)); then
      echo "No window titled \"$1\" appeared within 30 seconds." >&2
      exit 1
    fi
    sleep 0.2
  done
}

(cd "$(dirname "$program")" && exec "$WINE" "$program") &
wait_for_window "$title"
window=$(window_shows "$title")
sleep 1  # the first paint
# N; M by Shift+Tab; CONTEGGIA by Shift+Tab twice, the result field being hidden.
xdotool type --delay 20 40
xdotool key shift+Tab
xdotool type --delay 20 40
xdotool key shift+Tab shift+Tab Return
sleep 1
# The result field's middle, below wine's title bar: its context menu's last item.
xdotool mousemove --window "$window" 340 200 click 3
sleep 1
xdotool key Up Return
wait_for_window "$exact_title"
sleep 2  # the count and the paint

mkdir -p "$(dirname "$output")"
# The exact count's window stands at 699, 179 with its outer size of 320 x 400, beside the main
# one.
import -window root -crop 320x400+699+179 +repage "$output"
echo "Saved $output"
