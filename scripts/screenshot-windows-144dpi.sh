#!/usr/bin/env bash
# Renews the README's picture of the Windows window on a screen of 144 dots per inch: starts
# build-windows/shell/suriettive.exe under wine in Xvfb, presses Tab three times to reach "Esci",
# which the client area scrolls into view, and saves the window as wine draws it, frame included.
# Usage: scripts/screenshot-windows-144dpi.sh [OUTPUT]  (default docs/windows-144dpi-screenshot.png)
# Needs scripts/install-deps.sh --tests and a build-windows/ (scripts/test-windows.sh).
set -euo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
program=$project/build-windows/shell/suriettive.exe
output=$(realpath -m "${1:-$project/docs/windows-144dpi-screenshot.png}")
title="FUNZIONI SURIETTIVE"

if [[ -z "${SCREENSHOT_ON_XVFB:-}" ]]; then
  if [[ ! -f "$program" ]]; then
    echo "No program at $program: build it first (scripts/test-windows.sh)." >&2
    exit 1
  fi
  for tool in xvfb-run xdotool import; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is missing: run scripts/install-deps.sh --tests as root." >&2
      exit 1
    fi
  done
  SCREENSHOT_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$output"
fi

# A prefix of its own, so that its screen density changes no other prefix.
export WINEPREFIX=$project/build-windows/screenshot-prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
readonly wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver64
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  mkdir -p "$WINEPREFIX"
  "$wine" wineboot -i
  "$wineserver" -w
  # Debian's wine does not find the fonts it ships ("MS Sans Serif") where it looks.
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
fi
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
# With no window manager to draw it, wine draws the frame and title bar itself.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1

(cd "$(dirname "$program")" && exec "$wine" "$program") &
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
