#!/usr/bin/env bash
# Builds the calculator's page (build-web/suriettive.html, one self-contained file) and its
# installable site (build-web/site/: the page as index.html, its manifest, icons and service
# worker), and serves the site at http://127.0.0.1:8000/ until Ctrl+C. The file also opens by
# itself from a double-click; any static host can serve the site as it is (the service worker
# needs https, or localhost).
# Usage: scripts/run-web.sh [PORT]   (run scripts/install-deps.sh --tests first)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$project"
port=${1:-8000}

configure_web build-web
quietly cmake --build build-web --target suriettive-site -j2

site="$project/build-web/site"
echo "The page: $project/build-web/suriettive.html; the site: $site"
echo "Serving the site at http://127.0.0.1:$port/ (Ctrl+C stops)"
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
