#!/usr/bin/env bash
# Renews docs/windows.md's picture of the Windows window on a screen of 144 dots per inch: starts
# build-windows/shell/suriettive.exe under wine in Xvfb, presses Tab three times to reach "Esci",
# which the client area scrolls into view, and saves the window as wine draws it, frame included.
# Usage: scripts/screenshot-windows-144dpi.sh [OUTPUT]  (default docs/windows-144dpi-screenshot.png)
# Needs scripts/install-deps.sh --tests and a build-windows/ (scripts/test-windows.sh).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$project/build-windows/shell/suriettive.exe
output=$(realpath -m "${1:-$project/docs/windows-144dpi-screenshot.png}")
title="FUNZIONI SURIETTIVE"

if [[ -z "${SCREENSHOT_ON_XVFB:-}" ]]; then
  require_file "$program" program "build it first (scripts/test-windows.sh)"
  require_tools xvfb-run xdotool import
fi
rerun_on_xvfb "$output"

source "$project/scripts/wine-env.sh"
wine_env_start_own_prefix screenshot-prefix 144

(cd "$(dirname "$program")" && exec "$WINE" "$program") &
if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) ||
  [[ -z "$window" ]]; then
  echo "No window titled \"$title\" appeared within 30 seconds." >&2
  exit 1
fi
sleep 1  # the first paint
xdotool key Tab Tab Tab
sleep 1

mkdir -p "$(dirname "$output")"
# The window stands at 203, 179 with its outer size of 492 x 326, the frame that wine draws
# included.
import -window root -crop 492x326+203+179 +repage "$output"
echo "Saved $output"
