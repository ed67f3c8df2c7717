#!/usr/bin/env bash
# Runs the contract suite under wine in the X server that xvfb-run gives it: every case on a
# screen of 96 pixels per inch, then the scaling cases again at 120, 144 and 192, since wine reads
# the screen's density once as a program starts.
# Usage: RunUnderWine.sh SUITE_EXE WINE_PREFIX
set -euo pipefail
suite=$1
source "$(dirname "$0")/../../../scripts/wine-env.sh"
WINEPREFIX=$2
wine=$WINE
wineserver=$WINESERVER

# Our own server for this display, ended whatever happens; one left by a cut-short run goes first.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT

set_pixels_per_inch() {
  timeout 30 "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1
}

# The suite's windows are left to wine rather than to a window manager: with none on the display,
# wine would wait two seconds for one at every window that closes. The driver's keys and clicks
# need none either: wineserver sends them to the foreground window that wine itself keeps.
timeout 30 "$wine" reg add 'HKCU\Software\Wine\AppDefaults\'"$(basename "$suite")"'\X11 Driver' \
  /v Managed /t REG_SZ /d N /f >/dev/null 2>&1

status=0
for pixels_per_inch in 96 120 144 192; do
  set_pixels_per_inch "$pixels_per_inch"
  filter='*'
  [[ $pixels_per_inch == 96 ]] || filter="*ScreenDensity*At$pixels_per_inch"
  echo "== $pixels_per_inch pixels per inch: $filter"
  timeout 300 "$wine" "$suite" --gtest_filter="$filter" | tr -d '\r' || status=1
done
set_pixels_per_inch 96
exit "$status"
