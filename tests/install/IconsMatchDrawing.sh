#!/usr/bin/env bash
# Renders the icon's PNGs afresh from the SVG and compares them with the kept ones, so that a
# changed drawing cannot ship with stale PNGs.
# Usage: IconsMatchDrawing.sh PROJECT-FOLDER SCRATCH-FOLDER
set -euo pipefail
readonly project=$1 scratch=$2

rm -rf "$scratch"
"$project/scripts/render-icons.sh" "$scratch" >/dev/null
kept="$project/data/icons"
status=0
while IFS= read -r relative; do
  if ! cmp -s "$scratch/$relative" "$kept/$relative"; then
    echo "data/icons/$relative differs from the drawing: run scripts/render-icons.sh"
    status=1
  fi
done < <(cd "$scratch" && find . -name '*.png' | sed 's|^\./||')
# Every kept PNG must be one that the script makes.
while IFS= read -r relative; do
  if [[ ! -e "$scratch/$relative" ]]; then
    echo "data/icons/$relative is not rendered by scripts/render-icons.sh"
    status=1
  fi
done < <(cd "$kept" && find . -name '*.png' | sed 's|^\./||')
exit "$status"
