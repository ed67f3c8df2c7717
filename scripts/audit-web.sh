#!/usr/bin/env bash
# Measures the served site (build-web/site) with Lighthouse in headless Chromium, as a phone and as
# a desktop, and prints its four scores and the Total Blocking Time, RUNS times each (default 1),
# taking turns. A measurement, not a test.
# Lighthouse comes from the npm registry at the version that scripts/lighthouse/package-lock.json
# pins, installed into scripts/lighthouse/node_modules on the first run.
# Usage: scripts/audit-web.sh [RUNS]   (run scripts/install-deps.sh --tests first)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$project"
runs=${1:-1}

work=$(mktemp -d)
server=
stop() {
  if [[ -n "$server" ]]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop EXIT
configure_web build-web
quietly cmake --build build-web --target suriettive-site -j2

tools="$project/scripts/lighthouse"
if [[ ! "$tools/node_modules/.package-lock.json" -nt "$tools/package-lock.json" ]]; then
  echo "Installing Lighthouse (scripts/lighthouse/package-lock.json)"
  npm ci --prefix "$tools" --ignore-scripts --no-audit --no-fund >/dev/null
fi

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0));
print(s.getsockname()[1])')
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site \
  >/dev/null 2>&1 &
server=$!
/usr/bin/python3 - "$port" <<'PY'
import sys, time, urllib.request
for _ in range(50):
    try:
        urllib.request.urlopen("http://127.0.0.1:%s/" % sys.argv[1], timeout=1)
        break
    except OSError:
        time.sleep(0.2)
PY

export CHROME_PATH=/usr/bin/chromium
for form in $(for _ in $(seq "$runs"); do echo mobile desktop; done); do
  preset=()
  [[ "$form" == desktop ]] && preset=(--preset=desktop)
  "$tools/node_modules/.bin/lighthouse" "http://127.0.0.1:$port/" "${preset[@]}" --quiet \
    --chrome-flags="--headless=new --no-sandbox --disable-gpu" \
    --only-categories=performance,accessibility,best-practices,seo \
    --output=json --output-path="$work/$form.json"
  /usr/bin/python3 - "$form" "$work/$form.json" <<'PY'
import json
import sys

form, path = sys.argv[1:]
with open(path, encoding="utf-8") as f:
    report = json.load(f)
scores = ", ".join("%s %d" % (category["title"], round(category["score"] * 100))
                   for category in report["categories"].values())
print("%-7s %s; Total Blocking Time %s" % (
    form + ":", scores, report["audits"]["total-blocking-time"]["displayValue"]))
# What keeps a score below 100, audit by audit.
for category in report["categories"].values():
    for ref in category["auditRefs"]:
        audit = report["audits"][ref["id"]]
        if ref["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
            print("  %s: %s (%s)" % (category["title"], audit["id"], audit["score"]))
PY
done
