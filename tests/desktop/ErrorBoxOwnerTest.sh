#!/usr/bin/env bash
# The real program's error box under a window manager (Openbox): it is a dialog transient for the
# main window, modal, stacked above it, and it comes back when the window manager minimises it;
# the box for the longest N text that has its own message wraps it within the screen, and its OK
# button, in sight, dismisses it.
# Usage (under xvfb-run, on a 1024x768 screen): ErrorBoxOwnerTest.sh PROGRAM
set -euo pipefail
readonly program=$1
unset QT_QPA_PLATFORM
source "$(dirname "$0")/WindowChecks.sh"

box_title=$(basename "$program")  # ApplicationTitle of "suriettive"
readonly box_title
readonly screen_width=1024 screen_height=768
# Points inside the controls, in the window's client area.
readonly n_field=(120 144) conteggia=(352 136) esci=(76 244)

begin_session

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
box_shown() { box=$(xdotool search --onlyvisible --name "^$box_title\$" 2>/dev/null | head -n1); }
box_gone() { ! xdotool search --onlyvisible --name "^$box_title\$" >/dev/null 2>&1; }
is_viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
# The value of a window property, as xprop prints it after " = " or "# ".
property() { xprop -id "$1" "$2" | sed -n 's/.*[=#] //p'; }
hex() { printf '0x%x' "$1"; }

open_box() {
  click "${conteggia[@]}"
  eventually box_shown || fail "no window \"$box_title\" appeared"
}

start_window_manager
"$program" &
pid=$!
started_pids+=("$pid")
window=$(wait_for_window_of "$pid")

# An empty N field: the short box.
open_box
[[ $(property "$box" WM_TRANSIENT_FOR) == "$(hex "$window")" ]] ||
  fail "the box is transient for $(property "$box" WM_TRANSIENT_FOR), not the main window $(hex "$window")"
[[ $(property "$box" _NET_WM_WINDOW_TYPE) == _NET_WM_WINDOW_TYPE_DIALOG* ]] ||
  fail "the box is of type $(property "$box" _NET_WM_WINDOW_TYPE)"
[[ $(property "$box" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]] || fail "the box is not modal"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p')
[[ $stacking == *"$(hex "$window")"*"$(hex "$box")"* ]] ||
  fail "the box is not stacked above the main window: $stacking"
echo "ok: the box is a modal dialog transient for the main window and above it"

xdotool windowminimize "$box"
sleep 0.5
eventually is_viewable "$box" || fail "the minimised box stayed away"
eventually is_viewable "$window" || fail "the main window stayed away with the box"
echo "ok: the minimised box comes back, with the main window"
xdotool key Return
eventually box_gone || fail "Enter did not dismiss the box"

# The longest N text that gets its own message, one word of digits, pasted in.
head -c 4065 < <(yes 1234567890 | tr -d '\n') | xclip -selection clipboard
click "${n_field[@]}"
xdotool key ctrl+a ctrl+v
open_box
has_frame() { [[ -n $(outer_geometry "$box") ]]; }
eventually has_frame || fail "the window manager did not frame the long box"
read -r x y width height < <(outer_geometry "$box" | tr ',x' '  ')
((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
  fail "the long box $width x $height at $x,$y leaves the $screen_width x $screen_height screen"
((width <= screen_width * 5 / 8 + 2)) || fail "the long box is $width wide"
# Wrapped, the text takes many lines; clipped to one it would take one.
((height > screen_height / 2)) || fail "the long box is only $height high: its text is not wrapped"
echo "ok: the box for a 4065-character text is $width x $height at $x,$y"
# OK stands at the box's bottom right corner.
read -r client_width client_height < <(client_geometry "$box" | sed 's/.* //; s/x/ /')
xdotool mousemove --window "$box" $((client_width - 50)) $((client_height - 22)) click 1
eventually box_gone || fail "OK did not dismiss the long box"
echo "ok: OK dismisses the long box"

has_ended() { ! kill -0 "$pid" 2>/dev/null; }
click "${esci[@]}"
eventually has_ended || fail "\"Esci\" did not end the program"
code=0
wait "$pid" || code=$?
[[ $code -eq 0 ]] || fail "the program ended with exit code $code"
