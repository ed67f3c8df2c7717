#!/usr/bin/env bash
# The web leg: builds the WebAssembly program in build-web with Debian's emscripten and runs its
# tests (the core tables and suriettive-count under node, the page in headless Chromium); then
# the contract suite, which needs JavaScript's exceptions, alone in build-web-contract.
# Run scripts/install-deps.sh --tests first.
set -euo pipefail
cd "$(dirname "$0")/.."

# emcc's own JavaScript steps need Debian's node modules (acorn), which another node on PATH
# does not find by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=$(nproc)

# Configure and build show their output only when they fail.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
quietly() {
  "$@" >"$log" 2>&1 || { cat "$log" >&2; return 1; }
}

options=(-DCMAKE_BUILD_TYPE=Release -DSURIETTIVE_WINDOW=ON -DBUILD_TESTING=ON
  -DSURIETTIVE_BENCHMARKS=OFF -DSURIETTIVE_WERROR=ON)
quietly emcmake cmake -S . -B build-web "${options[@]}"
quietly cmake --build build-web -j"$jobs"
ctest --test-dir build-web --no-tests=error --output-on-failure -j"$jobs"

quietly emcmake cmake -S . -B build-web-contract "${options[@]}" -DSURIETTIVE_WASM_EXCEPTIONS=OFF
quietly cmake --build build-web-contract -j"$jobs" --target contract-web-suite
ctest --test-dir build-web-contract --no-tests=error --output-on-failure -j"$jobs" -R '^contract-web'
