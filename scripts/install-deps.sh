#!/usr/bin/env bash
# Installs the Debian packages that building (and, with --tests, testing; with --package,
# packaging for Debian; with --windows-package, packing for Windows) needs, and with --tests the
# page tests' npm packages. Safe to run again: it installs only what is missing, through sudo when
# not run as root.
set -euo pipefail

packages=(g++ cmake make qt6-base-dev fonts-cantarell)
packages+=(libxcb1-dev)  # the desktop's X resources (Xft.dpi)
# The exact count's big numbers: GMP, and Boost's cpp_int for the targets without GMP.
packages+=(libgmp-dev libboost-dev)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(googletest libgtest-dev libbenchmark-dev libmpfr-dev clang libclang-rt-14-dev
             xvfb xauth xdotool xclip x11-utils libx11-dev locales imagemagick openbox
             desktop-file-utils llvm appstream librsvg2-bin)
  packages+=(x11-xserver-utils)  # xrdb, for a desktop that sets Xft.dpi
  packages+=(dbus-daemon at-spi2-core python3-pyatspi)  # a screen reader's view of the window
  # The aarch64 cross-build and its tests under qemu (scripts/test-aarch64.sh), the window too.
  packages+=(g++-aarch64-linux-gnu qemu-user libgtest-dev:arm64 libmpfr-dev:arm64 libgmp-dev:arm64)
  packages+=(qt6-base-dev:arm64 libxcb1-dev:arm64)
  # The web page: emscripten, and Chromium driven through WebDriver (scripts/test-web.sh); the
  # page's font subset is cut from Cantarell, and its modules are packed by zopfli.
  packages+=(emscripten nodejs chromium chromium-driver python3-selenium python3-fonttools
             python3-brotli zopfli)
  # The page in Firefox, through its own WebDriver BiDi agent, and in WebKitGTK's MiniBrowser
  # through WebKitWebDriver under Xvfb, whose locales localedef makes (tests/web).
  packages+=(firefox-esr python3-websocket webkit2gtk-driver libwebkit2gtk-4.1-0)
  # npm, for the accessibility checks that the page's tests load from the npm registry (Debian
  # has no axe-core); a node that brings its own npm needs no other.
  command -v npm >/dev/null || packages+=(npm)
  # WebDriver reaches the browser at the name localhost, which a machine without /etc/hosts
  # resolves only through this.
  packages+=(libnss-myhostname)
  # The Windows programs: cross-built with mingw-w64, run under wine, packed by NSIS
  # (scripts/test-windows.sh, scripts/package-windows.sh).
  packages+=(g++-mingw-w64-x86-64-posix wine64 wine fonts-wine icoutils nsis zip)
fi
if [[ "${1:-}" == "--package" ]]; then
  packages+=(dpkg-dev file lintian)
fi
# The Windows programs cross-built, their icon made, the zip and the installer packed
# (scripts/package-windows.sh).
if [[ "${1:-}" == "--windows-package" ]]; then
  packages+=(g++-mingw-w64-x86-64-posix icoutils nsis zip)
fi

# A name without an architecture means the machine's own (or an architecture-independent
# package), also where the arm64 one is installed beside it.
native=$(dpkg --print-architecture)
missing=()
for package in "${packages[@]}"; do
  wanted="installed ($native|all)"
  [[ "$package" == *:* ]] && wanted="installed ${package#*:}"
  dpkg-query -W -f='${db:Status-Status} ${Architecture}\n' "$package" 2>/dev/null |
    grep -Eqx "$wanted" || missing+=("$package")
done
# The page's tests run axe-core inside the page, at the version that tests/web/package-lock.json
# pins.
install_page_test_modules() {
  [[ "${1:-}" == "--tests" ]] || return 0
  local folder
  folder="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
  [[ "$folder/node_modules/.package-lock.json" -nt "$folder/package-lock.json" ]] && return 0
  echo "Installing the page tests' npm packages (tests/web/package-lock.json)"
  npm ci --prefix "$folder" --ignore-scripts --no-audit --no-fund
}
if [[ ${#missing[@]} -eq 0 ]]; then
  install_page_test_modules "${1:-}"
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages: ${missing[*]}; run this script as root to install them." >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing the missing Debian packages: ${missing[*]}"
if [[ " ${missing[*]}" == *:arm64* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${as_root[@]}" dpkg --add-architecture arm64
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
install_page_test_modules "${1:-}"
