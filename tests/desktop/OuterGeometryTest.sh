#!/usr/bin/env bash
# The real program under a window manager (Openbox), as on a desktop: the whole window, frame and
# title bar included, stands at 203,179 and measures 492x326.
# Usage (under xvfb-run): OuterGeometryTest.sh PROGRAM
set -euo pipefail
readonly program=$1
unset QT_QPA_PLATFORM
source "$(dirname "$0")/WindowChecks.sh"

begin_session

start_window_manager

"$program" &
started_pids+=($!)
window=$(wait_for_window_of "$!")
expect_geometry "the window's outer place and size" outer_geometry "$window" "203,179 492x326"
