#!/usr/bin/env bash
# Renews docs/windows.md's picture of the Windows installer: starts it under wine in Xvfb on an
# Italian system, goes on from the welcome page to the licence page as a user would, and saves the
# window with the title bar wine draws as Windows does.
# Usage: scripts/screenshot-installer.sh [SETUP_EXE [OUTPUT]]
#   (default build-windows-release/suriettive-<version>-setup.exe from scripts/package-windows.sh,
#    docs/windows-installer-screenshot.png; needs scripts/install-deps.sh --tests)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

version=$(sed -n 's/^project(suriettive VERSION \([0-9.]*\).*/\1/p' "$project/CMakeLists.txt")
setup=$(realpath -m "${1:-$project/build-windows-release/suriettive-$version-setup.exe}")
output=$(realpath -m "${2:-$project/docs/windows-installer-screenshot.png}")
title="Installazione di Funzioni suriettive"

if [[ -z "${SCREENSHOT_ON_XVFB:-}" ]]; then
  require_file "$setup" installer "make it first (scripts/package-windows.sh)"
  require_tools xvfb-run xdotool import localedef
fi
# 96 pixels per inch, the installer's own layout.
rerun_on_xvfb "$setup" "$output"

# shellcheck source=scripts/wine-env.sh
source "$project/scripts/wine-env.sh"
wine_env_start
locales=$(mktemp -d)
# Wine draws the window's frame itself, as Windows would, instead of leaving it to a window
# manager; the test prefix is left as it was.
frame_key='HKCU\Software\Wine\X11 Driver'
"$WINE" reg add "$frame_key" /v Decorated /d N /f >/dev/null
finish() {
  "$WINE" reg delete "$frame_key" /v Decorated /f >/dev/null 2>&1 || true
  wine_env_stop
  rm -rf "$locales"
}
trap finish EXIT

localedef -i it_IT -f UTF-8 "$locales/it_IT.UTF-8"
LC_ALL=it_IT.UTF-8 LOCPATH=$locales "$WINE" "$setup" &

if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) ||
  [[ -z "$window" ]]; then
  echo "No window titled \"$title\" appeared within 30 seconds." >&2
  exit 1
fi
sleep 1  # the first paint
xdotool key --window "$window" Return 2>/dev/null  # "Avanti": from the welcome page to the licence
sleep 2
xdotool mousemove 0 0  # no hover highlight in the picture

mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "Saved $output"
