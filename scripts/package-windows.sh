#!/usr/bin/env bash
# Packs the Windows programs built in build-windows/ (scripts/test-windows.sh builds them) into
# build-windows/suriettive-<version>-win64.zip and the installer
# build-windows/suriettive-<version>-setup.exe: the programs stripped, the licence and a README
# with Windows line ends. The window program is packed when the build has it, and then required.
# Needs scripts/install-deps.sh --tests.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-windows
version=$(sed -n 's/^project(suriettive VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=suriettive-$version
package=$build/package
staging=$package/$name
zip_file=$build/$name-win64.zip
setup_file=$build/$name-setup.exe

programs=(cli/suriettive-count.exe)
installer_options=()
if grep -qx 'SURIETTIVE_WINDOW:BOOL=ON' "$build/CMakeCache.txt"; then
  programs+=(shell/suriettive.exe)
  installer_options+=(-DWINDOW_PROGRAM "-DICON=$PWD/$build/shell/MainIcon.ico")
fi

rm -rf "$package" "$zip_file" "$setup_file"
mkdir -p "$staging"
for program in "${programs[@]}"; do
  x86_64-w64-mingw32-strip -o "$staging/${program##*/}" "$build/$program"
done
sed 's/$/\r/' LICENSE >"$staging/LICENSE.txt"
sed -e "s/@VERSION@/$version/" -e 's/$/\r/' packaging/windows/README.txt >"$staging/README.txt"

(cd "$package" && zip -q -X -r "../${zip_file##*/}" "$name")

# NSIS wants four numbers in the installer's version information.
four_part_version=$version
while [[ $(tr -cd . <<<"$four_part_version" | wc -c) -lt 3 ]]; do
  four_part_version+=.0
done
makensis -V2 -DVERSION="$version" -DFOUR_PART_VERSION="$four_part_version" \
  -DFILES="$PWD/$staging" -DOUTPUT="$PWD/$setup_file" "${installer_options[@]}" \
  packaging/windows/suriettive.nsi

ls -l "$zip_file" "$setup_file"
