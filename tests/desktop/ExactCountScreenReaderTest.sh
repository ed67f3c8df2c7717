#!/usr/bin/env bash
# The exact count's window on the real program: 40 onto 40 counted with real X events, the result
# field's context menu opened by a right click and its last item chosen by the keys, and the
# window's number read back through AT-SPI (ExactCountScreenReaderCheck.py).
# Usage (under xvfb-run and dbus-run-session):
#   ExactCountScreenReaderTest.sh PROGRAM AT-SPI-BUS-LAUNCHER PYTHON-WITH-PYATSPI
set -euo pipefail
readonly program=$1 bus_launcher=$2 python=$3
unset QT_QPA_PLATFORM
source "$(dirname "$0")/WindowChecks.sh"

# Points inside the controls, in the main window's client area.
readonly n_field=(120 144) m_field=(240 136) result_field=(336 176) conteggia=(352 136)

begin_session
"$bus_launcher" --launch-immediately >/dev/null 2>&1 &
started_pids+=($!)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
readonly pid=$!
started_pids+=("$pid")
window=$(wait_for_window_of "$pid")

click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }
click "${n_field[@]}"
xdotool type 40
click "${m_field[@]}"
xdotool type 40
click "${conteggia[@]}"
# The menu, a window of its own, opens where the right button was pressed; Up from there is its
# last item.
menu_shown() { (($(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) > 1)); }
click "${result_field[@]}" 3
eventually menu_shown || fail "the right click opened no menu"
xdotool key Up Return
"$python" "$(dirname "$0")/ExactCountScreenReaderCheck.py" "$(basename "$program")"
