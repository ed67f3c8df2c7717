# shellcheck shell=bash
# The wine environment in which the Windows programs and their tests run, written once; source it:
#   source scripts/wine-env.sh   # the environment, with the prefix build-windows/wine-prefix,
#                                # apart from the user's ~/.wine (set WINEPREFIX after for another)
#   wine_env_start               # the prefix made once, a wineserver kept running
#   ...                          # "$WINE" program.exe, ctest --test-dir build-windows
#   wine_env_stop                # ends that wineserver
#   wine_env_start_own_prefix NAME DPI   # or all of it in a prefix of its own, at a density
# Needs scripts/install-deps.sh --tests.

wine_env_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=$wine_env_root/build-windows/wine-prefix
export WINEARCH=win64
export WINEDEBUG=-all
# No .NET and no HTML engine: the programs use neither, and wine would offer to download them.
# No menu builder: an installed shortcut would otherwise become a menu entry and icons in the
# Linux user's home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine takes the user's regional settings from the locale, and writes them into the prefix's
# registry anew whenever a program starts under another one: every program under the same one,
# unless a test sets another for a program of its own. UTF-8, so that wine reads the command
# line's texts as UTF-8.
export LC_ALL=C.UTF-8
# Debian 12 has no /usr/bin/wine64; these are the 64-bit loader and its server.
export WINE=/usr/lib/wine/wine64
export WINESERVER=/usr/lib/wine/wineserver64

# Makes the prefix, unless it is there already.
wine_env_make_prefix() {
  [[ -f $WINEPREFIX/system.reg ]] && return
  mkdir -p "$WINEPREFIX"
  timeout 120 "$WINE" wineboot -i
  timeout 60 "$WINESERVER" -w
  # Debian's wine does not find the fonts it ships ("MS Sans Serif", Tahoma) where it looks.
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}

# One server for every program started from here on, instead of one started (seconds each) and
# ended per program; one that is running already serves as well (it exits with 2 then). The
# prefix's services start with its first program and keep running with the server: started
# here, they keep their seconds out of the first test.
wine_env_start() {
  wine_env_make_prefix
  "$WINESERVER" -p || [[ $? -eq 2 ]]
  "$WINE" cmd /c exit
}

# A prefix of its own under build-windows (so that its settings change no other prefix), started,
# ended on exit, at the given screen density, with wine drawing the windows' frames itself, as it
# does with no window manager: wine_env_start_own_prefix NAME DPI
wine_env_start_own_prefix() {
  WINEPREFIX=$wine_env_root/build-windows/$1
  wine_env_start
  trap wine_env_stop EXIT
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
  "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
}

wine_env_stop() {
  "$WINESERVER" -k || true
}
