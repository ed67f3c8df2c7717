#!/usr/bin/env bash
# Installs the Windows installer silently under wine, runs the installed suriettive-count, checks
# what Add/Remove Programs shows, uninstalls silently and finds nothing left: no folder, no
# shortcut, no registry key. Run with the wine environment of scripts/wine-env.sh.
# Usage: InstallTest.sh SETUP_EXE VERSION [WINDOW]   (WINDOW: the window program is packed)
set -euo pipefail

setup=$1
version=$2
with_window=${3:-}

install_dir="$WINEPREFIX/drive_c/Program Files/Suriettive"
windows_install_dir='C:\Program Files\Suriettive'
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Suriettive.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Suriettive'

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# One value of the uninstall key in the 64-bit registry view, as reg prints it.
registry_value() {
  "$WINE" reg query "$uninstall_key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}

if [[ -e $install_dir ]]; then
  echo "$install_dir exists before the install; remove it first." >&2
  exit 1
fi

"$WINE" "$setup" /S

[[ -d $install_dir ]] || fail "no $install_dir after the install"
count=$("$WINE" "$windows_install_dir\\suriettive-count.exe" 3 2 | tr -d '\r') || true
[[ $count == 6 ]] || fail "the installed suriettive-count 3 2 printed '$count', expected '6'"

expected_values=(
  "DisplayName=Suriettive"
  "DisplayVersion=$version"
  "Publisher=The suriettive authors"
  "UninstallString=\"$windows_install_dir\\Uninstall.exe\""
  "QuietUninstallString=\"$windows_install_dir\\Uninstall.exe\" /S"
)
if [[ -n $with_window ]]; then
  expected_values+=("DisplayIcon=$windows_install_dir\\suriettive.exe,0")
  [[ -f $install_dir/suriettive.exe ]] || fail "no suriettive.exe installed"
  [[ -f $shortcut ]] || fail "no Start-menu shortcut $shortcut"
fi
for expected in "${expected_values[@]}"; do
  name=${expected%%=*}
  actual=$(registry_value "$name")
  [[ $actual == "${expected#*=}" ]] ||
    fail "uninstall value $name is [$actual], expected [${expected#*=}]"
done

# The uninstaller runs a copy of itself from the temporary folder and returns at once: wait for
# the copy to remove the folder.
"$WINE" "$windows_install_dir\\Uninstall.exe" /S
for _ in $(seq 60); do
  [[ -e $install_dir ]] || break
  sleep 0.5
done

[[ ! -e $install_dir ]] || fail "$install_dir is left after the uninstall: $(ls "$install_dir")"
[[ ! -e $shortcut ]] || fail "the shortcut is left after the uninstall"
if "$WINE" reg query "$uninstall_key" /reg:64 >/dev/null 2>&1; then
  fail "the uninstall key is left after the uninstall"
fi

if [[ $failures -gt 0 ]]; then
  exit 1
fi
echo "The installer installs, runs and uninstalls cleanly."
