#!/usr/bin/env bash
# Installs the Debian packages that building (and, with --tests, testing) needs.
# Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(g++ cmake make qt6-base-dev fonts-cantarell)
packages+=(libxcb1-dev)  # the desktop's X resources (Xft.dpi)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(googletest libgtest-dev libbenchmark-dev libmpfr-dev libgmp-dev clang libclang-rt-14-dev
             xvfb xauth xdotool xclip x11-utils libx11-dev locales imagemagick openbox
             desktop-file-utils llvm)
  packages+=(x11-xserver-utils)  # xrdb, for a desktop that sets Xft.dpi
  packages+=(dbus-daemon at-spi2-core python3-pyatspi)  # a screen reader's view of the window
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ "$status" == installed ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing packages: ${missing[*]}; run this script as root to install them." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
