#!/usr/bin/env bash
# Builds the calculator's page (build-web/suriettive.html, one self-contained file) and its
# installable site (build-web/site/: the page as index.html, its manifest, icons and service
# worker), and serves the site at http://127.0.0.1:8000/ until Ctrl+C. The file also opens by
# itself from a double-click; any static host can serve the site as it is (the service worker
# needs https, or localhost).
# Usage: scripts/run-web.sh [PORT]   (run scripts/install-deps.sh --tests first)
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}
cd "$project"

# emcc's own JavaScript steps need Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DSURIETTIVE_WINDOW=ON \
         -DBUILD_TESTING=ON -DSURIETTIVE_BENCHMARKS=OFF -DSURIETTIVE_WERROR=ON &&
       cmake --build build-web --target suriettive-site -j2; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi

site="$project/build-web/site"
echo "The page: $project/build-web/suriettive.html; the site: $site"
echo "Serving the site at http://127.0.0.1:$port/ (Ctrl+C stops)"
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
