#!/usr/bin/env bash
# Renders the icon's PNG sizes afresh from the SVG and compares them with the kept ones, so that
# a changed drawing cannot ship with stale PNGs.
# Usage: IconsMatchDrawing.sh PROJECT-FOLDER SCRATCH-FOLDER
set -euo pipefail
readonly project=$1 scratch=$2

rm -rf "$scratch"
"$project/scripts/render-icons.sh" "$scratch" >/dev/null
kept="$project/data/icons/hicolor"
status=0
for rendered in "$scratch"/*/apps/*.png; do
  relative=${rendered#"$scratch/"}
  if ! cmp -s "$rendered" "$kept/$relative"; then
    echo "data/icons/hicolor/$relative differs from the drawing: run scripts/render-icons.sh"
    status=1
  fi
done
# Every kept PNG must be one that the script makes.
for kept_png in "$kept"/*/apps/*.png; do
  relative=${kept_png#"$kept/"}
  if [[ ! -e "$scratch/$relative" ]]; then
    echo "data/icons/hicolor/$relative is not rendered by scripts/render-icons.sh"
    status=1
  fi
done
exit "$status"
