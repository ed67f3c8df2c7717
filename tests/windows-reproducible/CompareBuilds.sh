#!/usr/bin/env bash
# Two Release builds of the Windows programs from this one source tree, in build folders at
# different paths, must be byte for byte the same files. The first build folder may be one that
# exists already (the packaging build's, when it is a Release build); the second is made afresh.
# Needs the mingw-w64 compilers and ImageMagick of scripts/install-deps.sh --tests.
# Usage: tests/windows-reproducible/CompareBuilds.sh [FIRST-RELEASE-BUILD-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."

readonly programs=(shell/suriettive.exe cli/suriettive-count.exe)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Configures a Release build of the two programs in the folder, unless one is there.
configure() {
  if [[ -f $1/CMakeCache.txt ]]; then
    grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$1/CMakeCache.txt" ||
      { echo "$1 is not a Release build" >&2; exit 2; }
    return
  fi
  cmake -S . -B "$1" --toolchain cmake/x86_64-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release \
    -DSURIETTIVE_WINDOW=ON -DBUILD_TESTING=OFF -DSURIETTIVE_BENCHMARKS=OFF >/dev/null
}

readonly first=${1:-$scratch/first} second=$scratch/second-build
for build in "$first" "$second"; do
  configure "$build"
  nice cmake --build "$build" -j"$(nproc)" --target suriettive suriettive-count >/dev/null
done

different=0
for program in "${programs[@]}"; do
  if cmp "$first/$program" "$second/$program"; then
    echo "same: $program"
  else
    different=1
  fi
done
exit "$different"
