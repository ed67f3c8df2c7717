#!/usr/bin/env bash
# The Windows program under wine on an X server (run under xvfb-run), driven with real X events as
# a user would: each case named starts the program afresh, in one wine session; the probe, run
# under the same wineserver, reads the windows from inside. The case "prefix" makes the wine prefix
# that the others share.
# Usage: WindowUnderWine.sh PROGRAM PROBE PREFIX CASE...
set -euo pipefail
readonly program=$(readlink -f "$1") probe_program=$(readlink -f "$2")
source "$(dirname "$0")/../../scripts/wine-env.sh"
WINEPREFIX=$3
shift 3
readonly wine=$WINE wineserver=$WINESERVER

readonly main_title='FUNZIONI SURIETTIVE'
readonly exact_title='Conteggio esatto'
readonly box_title=suriettive  # ApplicationTitle of suriettive.exe
# Points inside the controls, in the window's client area at 96 pixels per inch.
readonly n_field=(120 144) m_field=(240 136) conteggia=(352 136) result_field=(336 176)
# In the exact count's window: a point of the number.
readonly digits_memo=(150 150)
# The controls' top-left corners there, which name them in the probe's listing.
readonly edit1='88 128' edit2='216 160' edit3='208 120' button1='296 120'

case_name=
fail() {
  echo "FAIL: $case_name: $*" >&2
  exit 1
}

# Runs the command until it succeeds, for at most 10 seconds.
eventually() {
  local -r deadline=$((SECONDS + 10))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

pid=
pixels_per_inch=
begin_session() {
  # One server for the programs, the probe and reg, ended with the session whatever happens; one
  # left by a session that was cut short goes first.
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  "$wineserver" -p
  trap '"$wineserver" -k 2>/dev/null || true' EXIT
}

# The screen density that the next program started reads.
set_pixels_per_inch() {
  [[ $pixels_per_inch == "$1" ]] && return
  timeout 30 "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 || fail "cannot set LogPixels to $1"
  pixels_per_inch=$1
}

start() {
  (cd "$(dirname "$program")" && exec "$wine" "$program") &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$main_title\$" 2>/dev/null |
    head -n1) || true
  [[ -n $window ]] || fail "no window \"$main_title\" appeared"
  eventually focused_control >/dev/null || fail "no control took the focus"
}

probe() { timeout 20 "$wine" "$probe_program" "$@" | tr -d '\r'; }

# The probe's line for the control whose top-left corner is $1: class, text, rectangle, visible,
# focused.
control_at() { probe window "$main_title" | awk -F'\t' -v at="$1" 'index($3, at " ") == 1'; }
focused_control() { probe window "$main_title" | awk -F'\t' '$5 == "focused" {print $3}' | grep .; }
focused_in_exact_count_window() {
  probe window "$exact_title" | awk -F'\t' '$5 == "focused" {print $1}' | grep -qx Edit
}
text_at() { control_at "$1" | cut -f2; }
shows() { [[ $(control_at "$1" | cut -f2,4) == "$2"$'\t'visible ]]; }
has_focus() { [[ $(focused_control) == "$1 "* ]]; }
box_shown() { probe box >/dev/null; }
# A context menu or the system menu is open.
menu_shown() { [[ $(probe menu) == menu ]]; }
# The exact count's window is on the screen with its number, which a screen reader reads as the
# value of the field named after it.
exact_count_read() {
  [[ $(probe window "$exact_title" | head -n1) == window* ]] &&
    probe accessible "$exact_title" | grep -qxF "Edit	Numero esatto di funzioni suriettive	$1"
}
window_gone() { ! probe window "$main_title" >/dev/null; }
box_gone() { ! probe box >/dev/null; }
window_enabled() { [[ $(probe window "$main_title" | head -n1 | cut -f3) == "$1" ]]; }

# The part of the client area that shows the controls: width and height.
shown_size() { probe window "$main_title" | awk -F'\t' '$1 == "client" {print $4}'; }
# The focused control's class, text and rectangle in that part, as scrolled.
focused_line() { probe window "$main_title" | awk -F'\t' '$5 == "focused" {print $1 "\t" $2 "\t" $3}'; }
focused_is() { [[ $(focused_line | cut -f1,2) == "$1"$'\t'"$2" ]]; }
# The rectangle of the control with the text $1, as scrolled.
rect_of() { probe window "$main_title" | awk -F'\t' -v text="$1" 'NR > 2 && $2 == text {print $3}'; }
esci_at() { [[ $(rect_of Esci | cut -d' ' -f1,2) == "$1" ]]; }
# The focused control lies whole in the part of the client area that shows the controls.
focus_in_view() {
  local width height left top w h
  read -r width height <<<"$(shown_size)"
  read -r left top w h <<<"$(focused_line | cut -f3)"
  ((left >= 0 && top >= 0 && left + w <= width && top + h <= height))
}
# Turns the mouse wheel one notch over the window: button 4 away from the user, 5 towards, 6 and
# 7 tilted left and right; a key held meanwhile if given.
wheel() {
  if [[ -n ${2:-} ]]; then
    xdotool keydown "$2" click "$1" keyup "$2"
  else
    xdotool click "$1"
  fi
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The classic edit field has no Ctrl+A: the text is selected from its end.
type_into() {
  click "$1" "$2"
  xdotool key End shift+Home
  xdotool type --delay 20 "$3"
}

expect_result() {
  eventually shows "$edit2" "$1" ||
    fail "the result field shows \"$(text_at "$edit2")\", expected \"$1\""
}

# The error box: its caption, stop icon, text and OK button, the window disabled behind it; Enter
# dismisses it and the window takes its input and focus back.
expect_error_box() {
  eventually box_shown || fail "no error box appeared"
  local -r expected="caption	$box_title
icon
button	OK
text	$1"
  [[ $(probe box) == "$expected" ]] || fail "the error box shows $(probe box), expected $expected"
  window_enabled disabled || fail "the window takes input while the box is open"
  xdotool key Return
  eventually box_gone || fail "the error box stayed open"
  eventually window_enabled enabled || fail "the window stayed disabled after the box"
  eventually has_focus "$button1" || fail "the focus did not come back to CONTEGGIA"
}

expect_exit_zero() {
  local code=0
  timeout 10 tail --pid="$pid" -f /dev/null || fail "$1 did not end the program"
  wait "$pid" || code=$?
  [[ $code -eq 0 ]] || fail "$1: exit code $code"
}

# The stored layout: each control's class, text and rectangle in the client area at 96 pixels per
# inch, in the order of creation; | between the columns.
readonly stored_layout="Static|M=|176 128 30 24
Static|Quirandel|192 16 121 24
Static|N=|56 136 28 24
Static|N° Funnz. Suriettive =|16 168 204 24
Static|NUMERRO FUNZIONI SURIETTIVE|104 48 332 24
Static|di A di N elementi su B di M elementi|96 80 347 24
Edit||88 128 65 32
Button|CONTEGGIA|296 120 113 33
Edit||216 160 241 32
Button|Esci|40 232 73 25
Edit||208 120 65 32"

# n * t / 13, rounded half away from zero, for the non-negative numbers of the layout.
scale() { echo $((($1 * $2 * 2 + 13) / 26)); }

# The layout at a text height: each edge scaled by t/13; an edit field's height is its font's
# cell height plus 8, which is editHeight.
scaled_layout() {
  local -r t=$1 edit_height=$2
  local class text left top width height
  while IFS='|' read -r class text bounds; do
    read -r left top width height <<<"$bounds"
    local l t_ w h
    l=$(scale "$left" "$t")
    t_=$(scale "$top" "$t")
    w=$(($(scale $((left + width)) "$t") - l))
    h=$(($(scale $((top + height)) "$t") - t_))
    [[ $class == Edit ]] && h=$edit_height
    printf '%s\t%s\t%s %s %s %s\n' "$class" "$text" "$l" "$t_" "$w" "$h"
  done <<<"$stored_layout"
}

# The window's caption, its outer bounds (kept at every density), the scroll bars of its client
# area and its controls, the N field focused.
expect_layout() {
  local -r pixels_per_inch=$1 text_height=$2 edit_height=$3 scroll_bars=$4
  start
  local -r listing=$(probe window "$main_title")
  [[ $(head -n1 <<<"$listing") == $'window\t203 179 492 326\tenabled' ]] ||
    fail "the window at $pixels_per_inch dpi: $(head -n1 <<<"$listing")"
  [[ $(sed -n 2p <<<"$listing" | cut -f3) == "$scroll_bars" ]] ||
    fail "the client area at $pixels_per_inch dpi: $(sed -n 2p <<<"$listing")"
  local -r seen=$(tail -n +3 <<<"$listing" | cut -f1-3 | sort)
  local -r expected=$(scaled_layout "$text_height" "$edit_height" | sort)
  [[ $seen == "$expected" ]] ||
    fail "the controls at $pixels_per_inch dpi:"$'\n'"$(diff <(echo "$expected") <(echo "$seen"))"
  [[ $(tail -n +3 <<<"$listing" | cut -f4 | sort -u) == visible ]] ||
    fail "not every control is visible at $pixels_per_inch dpi"
  has_focus "$(scale 88 "$text_height") $(scale 128 "$text_height")" ||
    fail "the N field does not have the focus at $pixels_per_inch dpi"
}

if [[ $1 == prefix ]]; then
  wine_env_make_prefix
  exit 0
fi

# The screen density of each case.
pixels_per_inch_of() {
  case $1 in
    Layout120) echo 120 ;;
    Layout144 | ScrollFocus144 | Wheel144) echo 144 ;;
    *) echo 96 ;;
  esac
}

# Runs one case, in a subshell: a failure ends that case alone, and the program goes with it.
run_case() {
  case_name=$1
  trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null || true' EXIT
  case $case_name in
  # Wine's "MS Sans Serif" has cells of 13, 16 and 20 pixels only: the window's 8-point font takes
  # 13, 16 and 20 at these densities, and the fields' 19-pixel bold font 20 at every one. The
  # scaled controls reach beyond the window's kept size, and the client area scrolls them.
  Layout96) expect_layout 96 13 28 '- -' ;;
  Layout120) expect_layout 120 16 28 'horizontal vertical' ;;
  Layout144) expect_layout 144 20 28 'horizontal vertical' ;;
  # Grown by 20/13, CONTEGGIA and the result field reach beyond the client area's right edge and
  # Esci (62 357 112 38) below its bottom. Tab scrolls each just into view: Esci, after the result
  # field, with its left edge on the client area's and its bottom on the client area's bottom;
  # Shift+Tab goes back through the result field and CONTEGGIA to the N field, each whole in
  # view, and the N field's left edge comes back to the client area's.
  ScrollFocus144)
    start
    xdotool key Tab Tab Tab
    eventually focused_is Button Esci || fail "Tab did not reach Esci"
    focus_in_view || fail "Esci out of view: $(focused_line) in $(shown_size)"
    read -r _ height <<<"$(shown_size)"
    [[ $(rect_of Esci) == "0 $((height - 38)) 112 38" ]] ||
      fail "Esci at $(rect_of Esci), not just in view of $(shown_size)"
    for expected in Edit$'\t' Button$'\t'CONTEGGIA Edit$'\t'; do
      xdotool key shift+Tab
      eventually focused_is "${expected%%$'\t'*}" "${expected#*$'\t'}" ||
        fail "Shift+Tab reached $(focused_line), not ${expected%%$'\t'*} ${expected#*$'\t'}"
      focus_in_view || fail "out of view: $(focused_line) in $(shown_size)"
    done
    [[ $(focused_line | cut -f3 | cut -d' ' -f1) == 0 ]] ||
      fail "the N field at $(focused_line | cut -f3), not at the client area's left edge"
    ;;
  # The wheel over the focused N field scrolls the client area by three lines of 8 pixels a notch:
  # down and back up; with Shift held, or tilted, right and back left.
  Wheel144)
    start
    xdotool mousemove --window "$window" 185 210
    [[ $(rect_of Esci) == '62 357 112 38' ]] || fail "Esci at $(rect_of Esci) at the start"
    for turn in '5||62 333' '4||62 357' '5|shift|38 357' '4|shift|62 357' '7||38 357' '6||62 357'; do
      IFS='|' read -r button key expected <<<"$turn"
      wheel "$button" "$key"
      eventually esci_at "$expected" ||
        fail "after button $button ${key:+with $key}, Esci at $(rect_of Esci), not $expected"
    done
    ;;
  LongPaste)
    # Ten thousand digits on one line, pasted with Ctrl+V: the field takes them all, and the count
    # rejects the text with the message of a text too long to quote. Wine's own edit control takes
    # time that grows with the square of the line's length (about 2 s for 30,000 digits in a
    # plain one), so the line stays short enough for a test of seconds.
    start
    probe clipboard 10000 || fail "cannot put the digits on the clipboard"
    xdotool key ctrl+v
    digits=$(printf '1234567890%.0s' {1..1000})
    eventually [ "$(text_at "$edit1")" == "$digits" ] ||
      fail "the N field took $(text_at "$edit1" | wc -c) bytes of the paste"
    type_into "${m_field[@]}" 2
    click "${conteggia[@]}"
    expect_error_box 'Format result longer than 4096 characters.'
    ;;
  KeyboardOnly)
    start
    has_focus "$edit1" || fail "the N field does not have the focus at the start"
    # Shift+Tab from N goes round the tab cycle's end to M, then back through Esci to CONTEGGIA,
    # which Enter presses.
    xdotool type --delay 20 3
    xdotool key shift+Tab
    eventually has_focus "$edit3" || fail "Shift+Tab did not reach the M field"
    xdotool type --delay 20 2
    eventually [ "$(text_at "$edit3")" == 2 ] || fail "the M field did not take the typing"
    # Typing into N has hidden the result field, which the cycle now passes by.
    xdotool key shift+Tab shift+Tab
    eventually has_focus "$button1" || fail "Shift+Tab did not reach CONTEGGIA"
    xdotool key Return
    expect_result 6
    ;;
  AccessibleNames)
    # Each field by its own name, as a screen reader asks for it; the labels beneath give none.
    start
    expected="$edit3	M: numero di elementi di B
$edit2	Numero di funzioni suriettive
$edit1	N: numero di elementi di A"
    [[ $(probe names "$main_title" | sort) == "$expected" ]] ||
      fail "the fields' names: $(probe names "$main_title")"
    ;;
  # 40 onto 40 counted, a right click on the result field opens its context menu, whose last item,
  # "Conteggio esatto…" after the field's own, Up and Enter choose: the exact count's window
  # shows all 48 digits, on two lines; its own menu's Select All and Copy copy them on one.
  # Escape closes it, and the system menu's last item opens it again.
  ExactCountByMenu)
    start
    type_into "${n_field[@]}" 40
    type_into "${m_field[@]}" 40
    click "${conteggia[@]}"
    expect_result 'Numero troppo grande'
    xdotool mousemove --window "$window" "${result_field[@]}" click 3
    eventually menu_shown || fail "a right click on the result field opened no menu"
    xdotool key Up Return
    readonly exact=815915283247897734345611269596115894272000000000
    eventually exact_count_read "$exact" ||
      fail "the exact count's window reads: $(probe accessible "$exact_title")"
    exact_window=$(xdotool search --onlyvisible --name "^$exact_title\$" | head -n1)
    for mnemonic in a c; do
      xdotool mousemove --window "$exact_window" "${digits_memo[@]}" click 3
      eventually menu_shown || fail "a right click on the number opened no menu"
      xdotool key "$mnemonic"
    done
    eventually [ "$(probe clipboardtext)" == "$exact" ] ||
      fail "Select All and Copy copied \"$(probe clipboardtext)\""
    xdotool key Escape
    eventually has_focus "$edit2" || fail "the focus did not come back to the result field"
    # With no window manager, the X server gives the keys to the window under the pointer.
    xdotool mousemove --window "$window" "${result_field[@]}"
    xdotool key alt+space
    eventually menu_shown || fail "Alt+Space opened no system menu"
    xdotool key Up Return
    eventually focused_in_exact_count_window ||
      fail "the system menu's item did not open the window: $(probe window "$exact_title")"
    ;;
  AltF4Ends)
    start
    xdotool key alt+F4
    expect_exit_zero Alt+F4
    ;;
  *) fail "no such case" ;;
  esac
}

begin_session
failed=0
for name in "$@"; do
  set_pixels_per_inch "$(pixels_per_inch_of "$name")"
  if (run_case "$name"); then
    echo "ok: $name"
  else
    failed=1
  fi
  # The program of the case ends before the next one starts.
  eventually window_gone || fail "a program of $name stayed open"
done
exit "$failed"
