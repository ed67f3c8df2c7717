#!/usr/bin/env bash
# Renews the README's picture of the calculator: starts it under Xvfb with a small window manager,
# counts 3 onto 2 as a user would, and saves the window with its title bar.
# Usage: scripts/screenshot.sh [PROGRAM [OUTPUT]]  (default build/shell/suriettive, docs/screenshot.png)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$(realpath -m "${1:-$project/build/shell/suriettive}")
output=$(realpath -m "${2:-$project/docs/screenshot.png}")

# Client-area centres of the controls as the window stores them at 96 pixels per inch.
n_field=(120 144)
m_field=(240 136)
count_button=(352 136)

if [[ -z "${SCREENSHOT_ON_XVFB:-}" ]]; then
  require_file "$program" program "build it first (cmake --build build)"
  require_tools xvfb-run openbox xprop xdotool import
fi
# 96 pixels per inch, so the window keeps its stored layout.
rerun_on_xvfb "$program" "$output"

start_on_desktop "$program"

click() { xdotool mousemove --window "$main_window" "$1" "$2" click 1; }
click "${n_field[@]}"
xdotool type 3
click "${m_field[@]}"
xdotool type 2
click "${count_button[@]}"
xdotool mousemove 0 0  # no hover highlight in the picture
sleep 1

mkdir -p "$(dirname "$output")"
import -frame -window "$main_window" "$output"
echo "Saved $output"
