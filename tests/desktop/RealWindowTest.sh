#!/usr/bin/env bash
# The real program on a bare X server (no window manager), driven with real X events: the error
# box for an empty field, the window unreachable while the box is open, a count that works, and
# the three ends of the program (Esci, the window manager's close, SIGTERM), each with exit code 0.
# Usage (under xvfb-run): RealWindowTest.sh PROGRAM SEND-CLOSE
set -euo pipefail
readonly program=$1 send_close=$2
unset QT_QPA_PLATFORM

readonly main_title='FUNZIONI SURIETTIVE'
readonly box_title=$(basename "$program")  # ApplicationTitle of "suriettive"
# Points inside the controls, in the window's client area.
readonly n_field=(120 144) m_field=(240 136) conteggia=(352 136) esci=(76 244)
readonly patience_steps=200 step=0.05  # 10 seconds

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start() {
  "$program" &
  pid=$!
  window=$(wait_for_window "$main_title")
}

wait_for_window() {
  local id
  id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
  [[ -n $id ]] || fail "no window \"$1\" appeared"
  echo "$id"
}

wait_for_focus() {
  for ((i = 0; i < patience_steps; i++)); do
    [[ $(xdotool getwindowfocus) == "$1" ]] && return 0
    sleep "$step"
  done
  fail "the window \"$2\" never took the keyboard focus"
}

wait_until_gone() {
  for ((i = 0; i < patience_steps; i++)); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep "$step"
  done
  fail "the window \"$1\" stayed open"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

expect_exit_zero() {
  for ((i = 0; i < patience_steps; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      local code=0
      wait "$pid" || code=$?
      [[ $code -eq 0 ]] || fail "$1: exit code $code"
      echo "ok: $1 ends the program with exit code 0"
      return 0
    fi
    sleep "$step"
  done
  kill "$pid"
  fail "$1 did not end the program"
}

# The error box for an empty M field, with ApplicationTitle as its caption; OK dismisses it.
dismiss_error_box() {
  local box
  box=$(wait_for_window "$box_title")
  wait_for_focus "$box" "$box_title"
  [[ -n ${1:-} ]] && "$@"
  xdotool key Return
  wait_until_gone "$box_title"
}

start
click "${n_field[@]}"
xdotool type 3
click "${conteggia[@]}"
# While the box is open a click on "Esci" must not reach the window.
dismiss_error_box click "${esci[@]}"
kill -0 "$pid" 2>/dev/null || fail "\"Esci\" was reached while the error box was open"
echo "ok: empty M field shows the error box; the window is unreachable while it is open"
# After OK the window works again: the same count fails the same way...
click "${conteggia[@]}"
dismiss_error_box
# ...and with M typed it counts without an error, so "Esci" is reached at once.
click "${m_field[@]}"
xdotool type 2
click "${conteggia[@]}"
click "${esci[@]}"
expect_exit_zero "\"Esci\" after a count"

start
"$send_close" "$window"
expect_exit_zero "the window manager's close"

start
kill -TERM "$pid"
expect_exit_zero "SIGTERM"
