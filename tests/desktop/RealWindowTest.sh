#!/usr/bin/env bash
# The real program on a bare X server (no window manager), driven with real X events: the window's
# title and place, the error box for an empty field, the window unreachable while the box is open,
# the count of 3 onto 2 copied out of the result field as a user would, pasted lines of which the
# fields keep the first (Ctrl+V, the middle button), and the three ends of the program (Esci, the
# window manager's close, SIGTERM), each with exit code 0.
# Usage (under xvfb-run): RealWindowTest.sh PROGRAM SEND-CLOSE
set -euo pipefail
readonly program=$1 send_close=$2
unset QT_QPA_PLATFORM
source "$(dirname "$0")/WindowChecks.sh"

readonly main_title='FUNZIONI SURIETTIVE'
box_title=$(basename "$program")  # ApplicationTitle of "suriettive"
readonly box_title
# Points inside the controls, in the window's client area.
readonly n_field=(120 144) m_field=(240 136) result_field=(336 176) conteggia=(352 136)
readonly esci=(76 244)

begin_session

start() {
  "$program" &
  pid=$!
  started_pids+=("$pid")
  window=$(wait_for_window_of "$pid")
}

wait_for_titled_window() {
  local id
  id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
  [[ -n $id ]] || fail "no window \"$1\" appeared"
  echo "$id"
}

has_focus() { [[ $(xdotool getwindowfocus) == "$1" ]]; }
is_gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
has_ended() { ! kill -0 "$pid" 2>/dev/null; }

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

expect_exit_zero() {
  if ! eventually has_ended; then
    kill "$pid"
    fail "$1 did not end the program"
  fi
  local code=0
  wait "$pid" || code=$?
  [[ $code -eq 0 ]] || fail "$1: exit code $code"
  echo "ok: $1 ends the program with exit code 0"
}

# The error box for an empty M field, with ApplicationTitle as its caption; OK dismisses it.
dismiss_error_box() {
  local box
  box=$(wait_for_titled_window "$box_title")
  eventually has_focus "$box" || fail "the window \"$box_title\" never took the keyboard focus"
  [[ -n ${1:-} ]] && "$@"
  xdotool key Return
  eventually is_gone "$box_title" || fail "the window \"$box_title\" stayed open"
}

clipboard_text() { xclip -o -selection clipboard 2>/dev/null; }

# What a user gets by clicking into the result field, selecting all and copying.
expect_result_copied() {
  click "${result_field[@]}"
  xdotool key ctrl+a ctrl+c
  eventually prints "$1" clipboard_text ||
    fail "the result field copied \"$seen\", expected \"$1\""
  echo "ok: the result field shows $1"
}

# What a user gets by clicking into a field, selecting all and copying.
expect_field_copied() {
  local -r what=$1 expected=$2
  click "$3" "$4"
  xdotool key ctrl+a ctrl+c
  eventually prints "$expected" clipboard_text ||
    fail "$what: the field copied \"$seen\", expected \"$expected\""
  echo "ok: $what leaves \"$expected\""
}

start
title=$(xdotool getwindowname "$window")
[[ $title == "$main_title" ]] || fail "the window is titled \"$title\", expected \"$main_title\""
echo "ok: the window is titled \"$main_title\""
# Without a window manager there is no frame: the outer size is the client size.
expect_geometry "the window's place and size" client_geometry "$window" "203,179 492x326"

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
# ...and with M typed it counts without an error.
click "${m_field[@]}"
xdotool type 2
click "${conteggia[@]}"
expect_result_copied 6

printf '12\n34\n' | xclip -selection clipboard
click "${n_field[@]}"
xdotool key ctrl+a ctrl+v
expect_field_copied "pasting two lines into the N field" 12 "${n_field[@]}"
click "${m_field[@]}"
xdotool key ctrl+a BackSpace
printf '5\n6\n' | xclip -selection primary
xdotool mousemove --window "$window" "${m_field[@]}" click 2
expect_field_copied "the middle button's paste of two lines into the M field" 5 "${m_field[@]}"
click "${esci[@]}"
expect_exit_zero "\"Esci\" after a count"

start
"$send_close" "$window"
expect_exit_zero "the window manager's close"

start
kill -TERM "$pid"
expect_exit_zero "SIGTERM"
