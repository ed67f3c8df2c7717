#!/usr/bin/env bash
# Builds and packs the Windows programs: installs what is missing, cross-builds both programs in
# Release with mingw-w64 into build-windows-release/, and writes there
# suriettive-<version>-win64.zip and the installer suriettive-<version>-setup.exe: the programs
# stripped, the licence and a README in Italian and English with Windows line ends. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --windows-package

build="build-windows-release"
version=$(sed -n 's/^project(suriettive VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=suriettive-$version
package=$build/package
staging=$package/$name
zip_file=$build/$name-win64.zip
setup_file=$build/$name-setup.exe

cmake -S . -B "$build" --toolchain cmake/x86_64-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release \
  -DSURIETTIVE_WINDOW=ON -DBUILD_TESTING=OFF -DSURIETTIVE_BENCHMARKS=OFF
cmake --build "$build" -j"$(nproc)" --target suriettive suriettive-count

# The same packages from the same programs: each file, and the stripped programs' headers, dated
# at the sources' last commit (or SOURCE_DATE_EPOCH, or 1980 outside git), in UTC, in one order.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 315532800)}
rm -rf "$package" "$zip_file" "$setup_file"
mkdir -p "$staging"
for program in shell/suriettive.exe cli/suriettive-count.exe; do
  x86_64-w64-mingw32-strip -o "$staging/${program##*/}" "$build/$program"
done
sed 's/$/\r/' LICENSE >"$staging/LICENSE.txt"
# The README's Italian accents in UTF-8, with the mark by which Notepad knows it on every Windows.
{
  printf '\xef\xbb\xbf'
  sed -e "s/@VERSION@/$version/" -e 's/$/\r/' packaging/windows/README.txt
} >"$staging/README.txt"

find "$staging" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$package" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "../${zip_file##*/}")

# NSIS wants four numbers in the installer's version information.
four_part_version=$version
while [[ $(tr -cd . <<<"$four_part_version" | wc -c) -lt 3 ]]; do
  four_part_version+=.0
done
makensis -V2 -DVERSION="$version" -DFOUR_PART_VERSION="$four_part_version" \
  -DFILES="$PWD/$staging" -DOUTPUT="$PWD/$setup_file" -DICON="$PWD/$build/shell/MainIcon.ico" \
  packaging/windows/suriettive.nsi

ls -l "$zip_file" "$setup_file"
