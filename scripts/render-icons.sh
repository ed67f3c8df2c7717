#!/usr/bin/env bash
# Renders the program icon's PNGs from its one drawing, the scalable SVG: the hicolor sizes beside
# it, the sizes of the Windows program's icon, and the web page's app icons (192 and 512 pixels, a
# maskable one drawn inside the safe circle on a full background, and the 180-pixel touch icon). The PNGs are kept in the
# repository, so that building and packaging need no SVG renderer; run this again after changing
# the drawing.
# Usage: scripts/render-icons.sh [OUTPUT-ICONS-FOLDER]  (default data/icons)
set -euo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
readonly id=org.suriettive.Suriettive
readonly source="$project/data/icons/hicolor/scalable/apps/$id.svg"
output=$(realpath -m "${1:-$project/data/icons}")
readonly sizes=(16 22 24 32 48 64 128 256)
# What Windows shows at 100 % to 200 % scaling: small icons, lists, the taskbar, Explorer's views.
readonly windows_sizes=(16 20 24 32 40 48 64 256)
# The page's background, behind the drawing where an icon must be opaque.
readonly background="#d8dee6"

if ! command -v rsvg-convert >/dev/null; then
  echo "rsvg-convert is missing: install the Debian package librsvg2-bin." >&2
  exit 1
fi
for size in "${sizes[@]}"; do
  mkdir -p "$output/hicolor/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" \
    --output "$output/hicolor/${size}x${size}/apps/$id.png" "$source"
done
mkdir -p "$output/windows"
for size in "${windows_sizes[@]}"; do
  rsvg-convert --width "$size" --height "$size" --output "$output/windows/MainIcon-$size.png" \
    "$source"
done

# The drawing on an opaque square, shrunk to the given share of its side about the centre.
on_background() {
  local share=$1 inset
  inset=$(awk -v share="$share" 'BEGIN { print 256 * (1 - share) / 2 }')
  printf '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
  printf '<rect width="256" height="256" fill="%s"/>' "$background"
  printf '<svg x="%s" y="%s" width="%s" height="%s" viewBox="0 0 256 256">' \
    "$inset" "$inset" "$(awk -v share="$share" 'BEGIN { print 256 * share }')" \
    "$(awk -v share="$share" 'BEGIN { print 256 * share }')"
  sed -e '1{/^<?xml/d}' -e '/^<svg /d' -e '/^<!--/d' "$source"
  printf '</svg>\n'
}
web="$output/web"
mkdir -p "$web"
for size in 192 512; do
  rsvg-convert --width "$size" --height "$size" --output "$web/icon-$size.png" "$source"
done
scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT
# A maskable icon may be cut to any shape that holds the centred circle of 80 % of its side.
on_background 0.56 >"$scratch"
rsvg-convert --width 512 --height 512 --output "$web/icon-maskable-512.png" "$scratch"
# A phone's home screen rounds the touch icon's corners and blackens what is clear.
on_background 0.8 >"$scratch"
rsvg-convert --width 180 --height 180 --output "$web/apple-touch-icon.png" "$scratch"
echo "Rendered the hicolor, Windows and web app icons into $output"
