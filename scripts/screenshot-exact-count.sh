#!/usr/bin/env bash
# Takes docs/exact-count-screenshot.png, the picture of the exact count's window: starts the
# calculator under Xvfb with a small window manager, counts 40 onto 40 as a user would, opens
# "Conteggio esatto…" from the result field's context menu and saves that window with its title bar.
# Usage: scripts/screenshot-exact-count.sh [PROGRAM [OUTPUT]]
#   (default build/shell/suriettive, docs/exact-count-screenshot.png)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$(realpath -m "${1:-$project/build/shell/suriettive}")
output=$(realpath -m "${2:-$project/docs/exact-count-screenshot.png}")

# Client-area centres of the main window's controls at 96 pixels per inch.
n_field=(120 144)
m_field=(240 136)
count_button=(352 136)
result_field=(336 176)

if [[ -z "${SCREENSHOT_ON_XVFB:-}" ]]; then
  require_file "$program" program "build it first (cmake --build build)"
  require_tools xvfb-run openbox xprop xdotool import
fi
rerun_on_xvfb "$program" "$output"

start_on_desktop "$program"

click() { xdotool mousemove --window "$main_window" "$1" "$2" click "${3:-1}"; }
click "${n_field[@]}"
xdotool type 40
click "${m_field[@]}"
xdotool type 40
click "${count_button[@]}"
click "${result_field[@]}" 3
sleep 0.5
xdotool key Up Return
exact=$(find_window "Conteggio esatto")
xdotool mousemove 0 0  # no hover highlight in the picture
sleep 1

mkdir -p "$(dirname "$output")"
import -frame -window "$exact" "$output"
echo "Saved $output"
