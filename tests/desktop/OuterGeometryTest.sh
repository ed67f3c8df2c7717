#!/usr/bin/env bash
# The real program under a window manager (Openbox), as on a desktop: the whole window, frame and
# title bar included, stands at 203,179 and measures 492x326.
# Usage (under xvfb-run): OuterGeometryTest.sh PROGRAM
set -euo pipefail
readonly program=$1
unset QT_QPA_PLATFORM
source "$(dirname "$0")/WindowChecks.sh"

# A desktop session has a runtime folder; Qt warns when it has none.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
pids=()
stop_started() {
  local started
  for started in "${pids[@]}"; do kill "$started" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap stop_started EXIT

manages_windows() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# Started before the program, the window manager frames the window from its first showing.
eventually manages_windows || fail "the window manager did not start"

"$program" &
pids+=($!)
window=$(wait_for_window_of "$!")
expect_geometry "the window's outer place and size" outer_geometry "$window" "203,179 492x326"
