#!/usr/bin/env bash
# The web leg: builds the WebAssembly program in build-web with Debian's emscripten and runs its
# tests (the core tables and suriettive-count under node, the page in headless Chromium, headless
# Firefox and WebKitGTK); then the contract suite, which needs JavaScript's exceptions, alone in
# build-web-contract, in the same three engines.
# Run scripts/install-deps.sh --tests first.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$project"
jobs=$(nproc)

# Configure and build show their output only when they fail.
configure_web build-web
quietly cmake --build build-web -j"$jobs"
ctest --test-dir build-web --no-tests=error --output-on-failure -j"$jobs"

configure_web build-web-contract -DSURIETTIVE_WASM_EXCEPTIONS=OFF
quietly cmake --build build-web-contract -j"$jobs" --target test-contract-web
ctest --test-dir build-web-contract --no-tests=error --output-on-failure -j"$jobs" -R '^contract-web'
