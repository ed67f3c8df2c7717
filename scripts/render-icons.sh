#!/usr/bin/env bash
# Renders the program icon's PNG sizes from its one drawing, the scalable SVG, into the hicolor
# tree beside it, and the sizes of the Windows program's icon into shell/windows/icon. The PNGs
# are kept in the repository, so that building and packaging need no SVG renderer; run this again
# after changing the drawing.
# Usage: scripts/render-icons.sh [OUTPUT-HICOLOR-FOLDER]  (default data/icons/hicolor)
set -euo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
readonly id=org.suriettive.Suriettive
readonly source="$project/data/icons/hicolor/scalable/apps/$id.svg"
output=$(realpath -m "${1:-$project/data/icons/hicolor}")
readonly sizes=(16 22 24 32 48 64 128 256)
# What Windows shows at 100 % to 200 % scaling: small icons, lists, the taskbar, Explorer's views.
readonly windows_sizes=(16 20 24 32 40 48 64 256)
readonly windows_output=$project/shell/windows/icon

if ! command -v rsvg-convert >/dev/null; then
  echo "rsvg-convert is missing: install the Debian package librsvg2-bin." >&2
  exit 1
fi
for size in "${sizes[@]}"; do
  mkdir -p "$output/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --output "$output/${size}x${size}/apps/$id.png" \
    "$source"
done
echo "Rendered ${sizes[*]} pixel icons into $output"
mkdir -p "$windows_output"
for size in "${windows_sizes[@]}"; do
  rsvg-convert --width "$size" --height "$size" --output "$windows_output/MainIcon-$size.png" \
    "$source"
done
echo "Rendered ${windows_sizes[*]} pixel icons into $windows_output"
