#!/usr/bin/env bash
# Builds the Debian package: installs what is missing, makes a Release build in build-package/
# with Debian's hardening flags, packs it with CPack into exactly one .deb there and shows what
# lintian says of it. Safe to run again. Install the result with
#   sudo apt-get install ./build-package/suriettive_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --package

# The compiler and linker flags of Debian's own packages, with every hardening feature.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DSURIETTIVE_WINDOW=ON \
  -DBUILD_TESTING=OFF -DSURIETTIVE_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build-package -j"$(nproc)"

rm -f build-package/*.deb
(cd build-package && cpack -G DEB)
packages=(build-package/*.deb)
if [[ ${#packages[@]} -ne 1 || ! -f ${packages[0]} ]]; then
  echo "Expected one .deb in build-package/, found: ${packages[*]}" >&2
  exit 1
fi

echo "lintian ${packages[0]}:"
# Errors fail the script; warnings and notes are shown.
lintian --info --display-info --fail-on error "${packages[0]}"
echo "Built ${packages[0]}"
