# shellcheck shell=bash
# Helpers for the real-window tests, sourced by them: one-line failures, polling with a deadline,
# finding the program's window and reading its geometry from the X server.
readonly patience_seconds=10 step=0.05

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs a command until it succeeds; returns false when it never does within the patience.
eventually() {
  local -r deadline=$((SECONDS + patience_seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep "$step"
  done
}

# True when COMMAND [ARG...] prints EXPECTED; what it printed stays in $seen for a failure message.
seen=
prints() {
  local -r expected=$1
  shift
  seen=$("$@") || true
  [[ $seen == "$expected" ]]
}

# The visible top-level window of a process, by the _NET_WM_PID that Qt sets.
wait_for_window_of() {
  local id
  id=$(timeout 10 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n1) || true
  [[ -n $id ]] || fail "process $1 showed no window"
  echo "$id"
}

# "LEFT,TOP WIDTHxHEIGHT" of a window's own X window, in screen coordinates.
client_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { printf "%s,%s %sx%s\n", x, y, w, h }'
}

# The same with the window manager's frame and title bar around it, from _NET_FRAME_EXTENTS
# (left, right, top, bottom); empty while the window manager has not framed the window yet.
outer_geometry() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
  [[ -n $extents ]] || return 0
  local left right top bottom x y w h
  IFS=, read -r left right top bottom <<<"$extents"
  IFS=', x' read -r x y w h <<<"$(client_geometry "$1")"
  echo "$((x - left)),$((y - top)) $((w + left + right))x$((h + top + bottom))"
}

# Waits until GETTER WINDOW prints EXPECTED; fails naming WHAT and the last value seen.
expect_geometry() {
  local -r what=$1 getter=$2 window=$3 expected=$4
  eventually prints "$expected" "$getter" "$window" ||
    fail "$what: expected $expected, got ${seen:-nothing}"
  echo "ok: $what is $expected"
}

# A desktop session for a test: a runtime folder (Qt warns when it has none), and the processes
# that the test starts in the background, in started_pids; all of them end with the test, pass or
# fail.
started_pids=()
begin_session() {
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap end_session EXIT
}
end_session() {
  local started
  for started in "${started_pids[@]}"; do kill "$started" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}

# Starts Openbox and waits until it manages windows. Started before the program, it frames the
# window from its first showing.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  started_pids+=($!)
  eventually manages_windows || fail "the window manager did not start"
}
manages_windows() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
