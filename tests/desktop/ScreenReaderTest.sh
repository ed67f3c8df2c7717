#!/usr/bin/env bash
# The real program as a screen reader meets it, through AT-SPI on its own accessibility bus: see
# ScreenReaderCheck.py.
# Usage (under xvfb-run and dbus-run-session):
#   ScreenReaderTest.sh PROGRAM AT-SPI-BUS-LAUNCHER PYTHON-WITH-PYATSPI
set -euo pipefail
readonly program=$1 bus_launcher=$2 python=$3
unset QT_QPA_PLATFORM
source "$(dirname "$0")/WindowChecks.sh"

begin_session

# The accessibility bus of the session, as a desktop starts it.
"$bus_launcher" --launch-immediately >/dev/null 2>&1 &
started_pids+=($!)

# Qt offers its accessibility to AT-SPI only when a screen reader is known to run.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
started_pids+=($!)
wait_for_window_of "$!" >/dev/null
"$python" "$(dirname "$0")/ScreenReaderCheck.py" "$(basename "$program")"
