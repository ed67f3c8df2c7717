#!/usr/bin/env bash
# The real program as a screen reader meets it, through AT-SPI on its own accessibility bus: see
# ScreenReaderCheck.py.
# Usage (under xvfb-run and dbus-run-session):
#   ScreenReaderTest.sh PROGRAM AT-SPI-BUS-LAUNCHER PYTHON-WITH-PYATSPI
set -euo pipefail
readonly program=$1 bus_launcher=$2 python=$3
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

# The accessibility bus of the session, as a desktop starts it.
"$bus_launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)

# Qt offers its accessibility to AT-SPI only when a screen reader is known to run.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)
wait_for_window_of "$!" >/dev/null
"$python" "$(dirname "$0")/ScreenReaderCheck.py" "$(basename "$program")"
