#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# kolmar-cli for Windows (scripts/windows-check.sh LINUX_BUILD):
#   1. cross-builds the core, kolmar-cli.exe and the core's tests with
#      MinGW-w64 (cmake/mingw-w64-x86_64.cmake, static: no DLL needed),
#   2. runs the tests under Wine (a fresh Wine prefix in a temporary folder),
#   3. runs kolmar-cli.exe and the Linux kolmar-cli of LINUX_BUILD on the
#      example (Basic Run, steps 3a, a seeded bootstrap, a comparison) in a
#      folder whose name has a space and a non-ASCII letter, and compares
#      every file byte for byte,
#   4. makes kolmar-cli-<version>-windows-x64.zip (the .exe, the example,
#      README.txt) in the build folder.
# Build folder: $KOLMAR_WINDOWS_BUILD (default build-windows).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source_dir="$(pwd)"
linux_cli="$(cd "${1:?usage: scripts/windows-check.sh LINUX_BUILD}" && pwd)/kolmar-cli"
build="${KOLMAR_WINDOWS_BUILD:-build-windows}"
jobs="${KOLMAR_JOBS:-2}"

scratch="$(mktemp -d)"
cleanup() {
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k >/dev/null 2>&1 || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

echo "-- cross-build"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DKOLMAR_QT=OFF -DKOLMAR_BENCH=OFF -DKOLMAR_WERROR=ON >"$scratch/configure.log" ||
  { cat "$scratch/configure.log"; exit 1; }
tests=(test_store test_input test_consumption test_reports test_predation test_population test_bootstrap test_projection test_tools
  test_session test_cli
  test_elementary_functions test_elementary_portable)
cmake --build "$build" -j "$jobs" --target kolmar-cli "${tests[@]}"
exe="$(cd "$build" && pwd)/kolmar-cli.exe"
if x86_64-w64-mingw32-objdump -p "$exe" | grep 'DLL Name' | grep -viE 'KERNEL32|msvcrt|ADVAPI32|SHELL32|USER32|api-ms-win'; then
  echo "kolmar-cli.exe needs a DLL that Windows does not have"
  exit 1
fi

echo "-- the tests under Wine"
export WINEPREFIX="$scratch/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export PATH="/usr/lib/wine:$PATH"
wine64 wineboot --init >/dev/null 2>&1 || true
ctest --test-dir "$build" --output-on-failure -j 1 -R '^test_'

echo "-- kolmar-cli.exe and the Linux kolmar-cli on the example"
folder_name="Daten und Läufe"
# run_both NAME ARGS...: the same command on each system, in a folder of its
# own; an argument "@FILE" is FILE in that folder, given as an absolute path
# (on Windows a drive-letter path) so that the folder's name passes through
# the command line.
run_both() {
  local name="$1"
  shift
  local linux="$scratch/linux/$name/$folder_name" windows="$scratch/windows/$name/$folder_name"
  mkdir -p "$linux" "$windows"
  for d in "$linux" "$windows"; do
    cp examples/*.txt "$d/"
    cp examples/ladybird.txt "$d/ladybird two.txt"
  done
  local windows_folder
  windows_folder="$(wine64 winepath -w "$windows" | tr -d '\r')"
  local linux_args=() windows_args=()
  for a in "$@"; do
    if [[ "$a" == @* ]]; then
      linux_args+=("$linux/${a#@}")
      windows_args+=("$windows_folder\\${a#@}")
    else
      linux_args+=("$a")
      windows_args+=("$a")
    fi
  done
  (cd "$linux" && "$linux_cli" "${linux_args[@]}" >"$scratch/$name.linux.out")
  (cd "$windows" && wine64 "$exe" "${windows_args[@]}" >"$scratch/$name.windows.out")
}
run_both run run @ladybird.txt --sasd10a @ladybird-lifetable-10A.txt --stable-tables
run_both boot run @ladybird.txt --bootstrap own --replicates 500 --seed 20251015 --threads 2
# The whole analysis from the example's eggs: the life table, its files 10,
# 10A and 11 and the bootstrap on the samples Kolmar draws.
run_both eggs run @ladybird.txt --fecundity @ladybird-fecundity.txt --stable-tables --bootstrap same \
  --replicates 500 --seed 20251015 --threads 2
run_both same run @ladybird.txt --sasd10a @ladybird-lifetable-10A.txt --bootstrap same \
  --file11 @ladybird-lifetable-11_Boot_samples.txt --normal-curves --detailed
run_both halfday run @ladybird.txt --time-unit 0.5 --flow --sasd10a @ladybird-lifetable-10A.txt --stable-tables
# A bootstrap with a time unit other than 1: its replicates raise lambda to
# that power (Kolmar's own pow, the same bits on both systems).
run_both halfboot run @ladybird.txt --time-unit 0.5 --sasd10a @ladybird-lifetable-10A.txt --bootstrap same \
  --file11 @ladybird-lifetable-11_Boot_samples.txt --normal-curves --threads 2
run_both halfown run @ladybird.txt --time-unit 0.5 --bootstrap own --replicates 2000 --seed 20251015 --threads 2
# The comparison's report names its data files as given: here relative ones.
run_both compare compare ladybird.txt "ladybird two.txt" --replicates 300 --seed 7

# The bootstrap report carries the time of its run: that one line is masked.
mask_time() { sed -E 's#[0-9]{1,2}/[0-9]{1,2}/[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2} [AP]M#<time>#' "$1"; }
compared=0
while IFS= read -r -d '' f; do
  rel="${f#"$scratch/linux/"}"
  other="$scratch/windows/$rel"
  [ -f "$other" ] || { echo "kolmar-cli.exe did not write $rel"; exit 1; }
  if ! cmp -s "$f" "$other"; then
    if [[ "$f" != *_0B_Boot_Output.txt ]] || ! cmp -s <(mask_time "$f") <(mask_time "$other"); then
      echo "differs: $rel"
      diff <(mask_time "$f") <(mask_time "$other") | head -20 || true
      exit 1
    fi
  fi
  compared=$((compared + 1))
done < <(find "$scratch/linux" -type f -print0)
linux_count=$(find "$scratch/linux" -type f | wc -l)
windows_count=$(find "$scratch/windows" -type f | wc -l)
if [ "$linux_count" -ne "$windows_count" ]; then
  echo "Linux wrote $linux_count files, Windows $windows_count"
  exit 1
fi
echo "$compared files equal byte for byte."

echo "-- the zip"
version="$(sed -n 's/^project(Kolmar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
name="kolmar-cli-$version-windows-x64"
mkdir -p "$scratch/$name/examples"
cp "$exe" "$scratch/$name/"
x86_64-w64-mingw32-strip "$scratch/$name/kolmar-cli.exe"
cp examples/*.txt "$scratch/$name/examples/"
sed 's/$/\r/' packaging/windows-readme.txt | sed "s/@VERSION@/$version/" >"$scratch/$name/README.txt"
cp LICENSE "$scratch/$name/LICENSE.txt"
zip_file="$(cd "$build" && pwd)/$name.zip"
rm -f "$zip_file"
(cd "$scratch" && zip -q -r -X "$zip_file" "$name")
unzip -l "$zip_file"
