#!/usr/bin/env bash
# The real program on a bare X server (no window manager) at the desktop's density: Xft.dpi when
# the desktop sets it, else the screen's size. Whatever the density, the window stands at 203,179
# with 492x326 pixels, while "CONTEGGIA" stands at 296 * T / 13; and the result field's sunken
# border, not Label2's aqua, is drawn at its bottom-left corner; and the error box, as any dialog,
# grows with the desktop's font.
# Usage (under xvfb-run with -noreset, so that the X resources outlive each client):
#   ScreenDensityTest.sh PROGRAM
set -euo pipefail
readonly program=$1
unset QT_QPA_PLATFORM
source "$(dirname "$0")/WindowChecks.sh"

readonly aqua=0,255,255
# Points in the window, away from every control.
readonly empty=(5 5)

begin_session

# The desktop's density setting: an Xft.dpi resource, or none.
set_xft_dpi() {
  if [[ $1 == none ]]; then
    xrdb -nocpp -remove
  else
    echo "Xft.dpi: $1" | xrdb -nocpp -load -
  fi
}

# The screen's physical size, through the one monitor that RandR reports.
set_screen_millimetres() {
  xrandr --delmonitor measured >/dev/null 2>&1 || true
  xrandr --setmonitor measured "1024/$1x768/$2+0+0" screen >/dev/null
}

# The window's pixel at X,Y as "R,G,B", from a fresh picture of the window.
pixel() {
  import -window "$window" -crop "1x1+$1+$2" +repage \
    -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:
}

# X is the first pixel of the row Y that leaves the window's background going right.
is_left_edge() {
  local -r background=$(pixel "${empty[@]}")
  [[ $(pixel $(($1 - 1)) "$2") == "$background" && $(pixel "$1" "$2") != "$background" ]]
}

# NAME XFT_DPI WIDTH_MM HEIGHT_MM BUTTON_LEFT BUTTON_MIDDLE_Y
check_density() {
  local -r name=$1 xft_dpi=$2 width_mm=$3 height_mm=$4 left=$5 middle=$6
  set_xft_dpi "$xft_dpi"
  set_screen_millimetres "$width_mm" "$height_mm"
  "$program" &
  pid=$!
  started_pids+=("$pid")
  window=$(wait_for_window_of "$pid")
  expect_geometry "$name: the window's place and size" client_geometry "$window" "203,179 492x326"
  eventually is_left_edge "$left" "$middle" ||
    fail "$name: \"CONTEGGIA\" does not begin at x $left on row $middle"
  echo "ok: $name: \"CONTEGGIA\" begins at x $left"
}

# The height of the error box for the empty fields, opened by "CONTEGGIA" at X,Y and dismissed.
error_box_height() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  local box
  box=$(timeout 10 xdotool search --sync --onlyvisible --name "^$(basename "$program")\$" |
    head -n1) || true
  [[ -n $box ]] || fail "no error box appeared"
  xwininfo -id "$box" | awk '/^ *Height:/ { print $NF }'
  eventually has_focus "$box" || fail "the error box never took the keyboard focus"
  xdotool key Return
  eventually is_gone "$box" || fail "the error box stayed open"
}

has_focus() { [[ $(xdotool getwindowfocus) == "$1" ]]; }
is_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

stop() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# 1024x768 pixels in 271x203 mm is 96 pixels per inch, in 217x163 mm 120. At 120 the window's
# font is -14, in which "0" is 17 pixels high: Button1 moves from 296,120 (113x33) to 387,157
# (148x43), and its middle row from 136 to 178.
check_density "no Xft.dpi, a 96-dpi screen" none 271 203 296 136
# The result field spans 216..456 x 160..190; its bottom-left corner lies over Label2.
corner=$(pixel 216 190)
[[ $corner != "$aqua" ]] || fail "Label2's aqua shows at the result field's bottom-left corner"
[[ $corner == "$(pixel 456 160)" ]] ||
  fail "the result field's bottom-left corner ($corner) is not the light of its border"
echo "ok: the result field's border is drawn at its bottom-left corner"
height_at_96=$(error_box_height 300 136)
stop
check_density "Xft.dpi 120" 120 271 203 387 178
height_at_120=$(error_box_height 390 178)
((height_at_120 > height_at_96)) ||
  fail "the error box is $height_at_120 high at Xft.dpi 120, $height_at_96 at 96"
echo "ok: the error box grows with the desktop's font: $height_at_96 high at 96, $height_at_120 at 120"
stop
check_density "no Xft.dpi, a 120-dpi screen" none 217 163 387 178
stop
check_density "Xft.dpi 96 on a 120-dpi screen" 96 217 163 296 136
stop
