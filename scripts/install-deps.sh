#!/usr/bin/env bash
# Installs the Debian packages that building (and, with --tests, testing; with --package,
# packaging) needs. Safe to run again: it installs only what is missing, through sudo when not
# run as root.
set -euo pipefail

packages=(g++ cmake make qt6-base-dev fonts-cantarell)
packages+=(libxcb1-dev)  # the desktop's X resources (Xft.dpi)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(googletest libgtest-dev libbenchmark-dev libmpfr-dev libgmp-dev clang libclang-rt-14-dev
             xvfb xauth xdotool xclip x11-utils libx11-dev locales imagemagick openbox
             desktop-file-utils llvm appstream librsvg2-bin)
  packages+=(x11-xserver-utils)  # xrdb, for a desktop that sets Xft.dpi
  packages+=(dbus-daemon at-spi2-core python3-pyatspi)  # a screen reader's view of the window
fi
if [[ "${1:-}" == "--package" ]]; then
  packages+=(dpkg-dev file lintian)
fi

missing=()
native=$(dpkg --print-architecture)
for package in "${packages[@]}"; do
  # A name without ":arch" wants the machine's own architecture (or none); another architecture's
  # copy of the package does not count.
  wanted="$native|all"
  [[ $package == *:* ]] && wanted=${package##*:}
  status=$(dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$package" 2>/dev/null || true)
  grep -Eqx "($wanted) installed" <<<"$status" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages: ${missing[*]}; run this script as root to install them." >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing the missing Debian packages: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
