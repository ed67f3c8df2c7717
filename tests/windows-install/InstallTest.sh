#!/usr/bin/env bash
# Installs the Windows installer silently under wine in each way a user can (for all users, for
# this user only, into a folder of one's own, in English and in Italian), runs the installed
# suriettive-count, checks what Add/Remove Programs shows, uninstalls silently and finds nothing
# left: no folder, no shortcut, no uninstall key for this user or for all users, and nothing in
# the Linux home (menu entries, icons, menus). Run with the wine environment of
# scripts/wine-env.sh; needs localedef (the locales package) for the Italian system.
# The installer's window is checked too, for its language, on an X server of its own.
# Usage: InstallTest.sh SETUP_EXE VERSION
set -euo pipefail
# A step that fails outside the checks below says where, instead of ending the test unexplained.
trap 'echo "InstallTest.sh: line $LINENO failed with exit code $?" >&2' ERR

if [[ -z ${INSTALL_TEST_ON_XVFB:-} ]]; then
  INSTALL_TEST_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

setup=$(readlink -f "$1")
version=$2

readonly product='Funzioni suriettive'
readonly key_path='Software\Microsoft\Windows\CurrentVersion\Uninstall\Suriettive'
readonly english='Counts the surjective functions from a set of N elements onto a set of M elements.'
readonly italian='Conta le funzioni suriettive da un insieme di N elementi su un insieme di M elementi.'
readonly installed_files=(suriettive.exe suriettive-count.exe LICENSE.txt README.txt Uninstall.exe)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own, so that what wine might write into a home is seen here and nowhere else.
export HOME=$work/home
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
readonly home_folders=(.local/share/applications .local/share/icons
  .local/share/desktop-directories .config/menus)
home_listing() { (cd "$HOME" && { find "${home_folders[@]}" 2>/dev/null || true; } | sort); }
home_before=$(home_listing)

# An Italian system: the locale generated here, as a fresh machine has only the C locales.
localedef -i it_IT -f UTF-8 "$work/it_IT.UTF-8"

mapfile -t shell_folders < <("$WINE" cmd /c \
  'echo %LOCALAPPDATA%&echo %APPDATA%&echo %ProgramData%&echo %ProgramW6432%' | tr -d '\r')
readonly local_app_data=${shell_folders[0]} app_data=${shell_folders[1]}
readonly program_data=${shell_folders[2]} program_files=${shell_folders[3]}
readonly user_shortcut="$app_data\\Microsoft\\Windows\\Start Menu\\Programs\\$product.lnk"
readonly all_users_shortcut="$program_data\\Microsoft\\Windows\\Start Menu\\Programs\\$product.lnk"

# Runs the command on a system in that locale, set as a user's desktop sets it: LANG alone.
under_locale() {
  local -r locale=$1
  shift
  env -u LC_ALL LANG="$locale" LOCPATH="$work" "$@"
}

# The file under the prefix for a path on its drive C:.
unix_path() { sed -e "s|^C:|$WINEPREFIX/drive_c|" -e 's|\\|/|g' <<<"$1"; }

failures=0
case_name=
fail() {
  echo "FAIL: $case_name: $*" >&2
  failures=$((failures + 1))
}

# One value of the uninstall key in HIVE (HKCU or HKLM), 64-bit view, as reg prints it; empty
# when there is none. Asked again a few times before it counts as missing: the installer's last
# writes may still be on their way to the registry.
registry_value() {
  local value
  for _ in 1 2 3 4 5; do
    value=$({ "$WINE" reg query "$1\\$key_path" /v "$2" /reg:64 2>/dev/null || true; } |
      tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z]* *//p")
    [[ -z $value ]] || break
    sleep 0.5
  done
  printf '%s\n' "$value"
}

# Waits until no process runs with a command line that matches the pattern: an installer or the
# uninstaller's copy of itself in the temporary folder may still be writing for a moment after
# the process that was started has returned.
wait_for_programs_matching() {
  for _ in $(seq 60); do
    pgrep -f "$1" >/dev/null || return 0
    sleep 0.5
  done
  fail "a program matching $1 still runs"
}
has_key() { "$WINE" reg query "$1\\$key_path" /reg:64 >/dev/null 2>&1; }

expect_nothing_installed() {
  local -r when=$1 folder=$2
  [[ ! -e $(unix_path "$folder") ]] || fail "$folder exists $when"
  local shortcut hive
  for shortcut in "$user_shortcut" "$all_users_shortcut"; do
    [[ ! -e $(unix_path "$shortcut") ]] || fail "the shortcut $shortcut exists $when"
  done
  for hive in HKCU HKLM; do
    ! has_key "$hive" || fail "the uninstall key in $hive exists $when"
  done
}

# Each case: its name; the installer's options; the system's locale; the kind it must install as;
# the folder; the uninstall entry's description in the system's language; the uninstaller's
# options: the entry's own quiet command, or a plain /S that finds the kind by itself.
readonly cases=(
  "an administrator's default|/S|C.UTF-8|AllUsers|$program_files\\$product|$english|entry"
  "all users|/S /AllUsers|C.UTF-8|AllUsers|$program_files\\$product|$english|/S"
  "this user, Italian system|/S /CurrentUser|it_IT.UTF-8|CurrentUser|$local_app_data\\Programs\\$product|$italian|entry"
  "this user, own folder|/S /CurrentUser /D=C:\\Suriettive|C.UTF-8|CurrentUser|C:\\Suriettive|$english|/S"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r case_name options locale kind folder description uninstall_with <<<"$entry"
  if [[ $kind == AllUsers ]]; then
    hive=HKLM other_hive=HKCU shortcut=$all_users_shortcut
  else
    hive=HKCU other_hive=HKLM shortcut=$user_shortcut
  fi
  expect_nothing_installed "before the install" "$folder"

  # shellcheck disable=SC2086  # the options are words
  under_locale "$locale" "$WINE" "$setup" $options ||
    fail "the installer failed with $?"
  wait_for_programs_matching "^$setup( |\$)"

  for file in "${installed_files[@]}"; do
    [[ -f $(unix_path "$folder\\$file") ]] || fail "no $file in $folder"
  done
  count=$("$WINE" "$folder\\suriettive-count.exe" 3 2 | tr -d '\r') || true
  [[ $count == 6 ]] || fail "the installed suriettive-count 3 2 printed '$count', expected '6'"
  [[ -f $(unix_path "$shortcut") ]] || fail "no Start-menu shortcut $shortcut"

  expected_values=(
    "DisplayName=$product"
    "DisplayVersion=$version"
    "Publisher=The suriettive authors"
    "Comments=$description"
    "DisplayIcon=$folder\\suriettive.exe,0"
    "InstallLocation=$folder"
    "UninstallString=\"$folder\\Uninstall.exe\" /$kind"
    "QuietUninstallString=\"$folder\\Uninstall.exe\" /$kind /S"
    "NoModify=0x1"
    "NoRepair=0x1"
  )
  for expected in "${expected_values[@]}"; do
    name=${expected%%=*}
    actual=$(registry_value "$hive" "$name")
    [[ $actual == "${expected#*=}" ]] ||
      fail "uninstall value $name in $hive is [$actual], expected [${expected#*=}]"
  done
  # Add/Remove Programs shows the size in kilobytes: that of the installed files.
  size=$(registry_value "$hive" EstimatedSize)
  size=${size:-0}
  files_size=$(($(du -s --block-size=1 --apparent-size "$(unix_path "$folder")" | cut -f1) / 1024))
  ((size > files_size - 8 && size < files_size + 8)) ||
    fail "EstimatedSize is $((size)) KB, the files take $files_size KB"
  ! has_key "$other_hive" || fail "an uninstall key in $other_hive too"

  if [[ $uninstall_with == entry ]]; then
    uninstall_options=(/"$kind" /S)
  else
    uninstall_options=(/S)
  fi
  "$WINE" "$folder\\Uninstall.exe" "${uninstall_options[@]}" || fail "the uninstaller failed with $?"
  # The uninstaller runs a copy of itself from the temporary folder and returns at once: wait for
  # the copy to remove the folder.
  for _ in $(seq 60); do
    [[ -e $(unix_path "$folder") ]] || break
    sleep 0.5
  done
  wait_for_programs_matching '~nsu[A-Z][.]tmp'
  expect_nothing_installed "after the uninstall" "$folder"
done

# The window's title, in the system's language; the installer is then cancelled as a user would
# (Escape, and Yes to the question whether to quit).
window_title_under() {
  # As under_locale does, but so that $! is the installer's own process.
  env -u LC_ALL LANG="$1" LOCPATH="$work" "$WINE" "$setup" &
  local -r pid=$! window=$(timeout 20 xdotool search --sync --onlyvisible --name "$product" |
    head -n1)
  [[ -n $window ]] && xdotool getwindowname "$window"
  xdotool key --window "$window" Escape 2>/dev/null
  sleep 1
  xdotool key Return 2>/dev/null
  for _ in $(seq 40); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.25
  done
  kill "$pid"
}
readonly window_cases=(
  "C.UTF-8|$product Setup"
  "it_IT.UTF-8|Installazione di $product"
)
for entry in "${window_cases[@]}"; do
  IFS='|' read -r locale expected <<<"$entry"
  case_name="the window under $locale"
  title=$(window_title_under "$locale") || true
  [[ $title == "$expected" ]] || fail "the installer's window is titled [$title], expected [$expected]"
done

case_name="the Linux home"
home_after=$(home_listing)
[[ $home_after == "$home_before" ]] ||
  fail "wine wrote into the home: $(diff <(echo "$home_before") <(echo "$home_after") || true)"

if [[ $failures -gt 0 ]]; then
  exit 1
fi
echo "The installer installs, runs and uninstalls cleanly in all ${#cases[@]} ways, and speaks" \
  "the system's language."
