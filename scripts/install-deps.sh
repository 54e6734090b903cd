#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Kolmar needs, when they are missing, per
# purpose (each purpose takes those before it):
#   --cli      build and run kolmar-cli: the compiler, CMake, Ninja and CLI11
#              (configure with -DKOLMAR_TESTS=OFF -DKOLMAR_BENCH=OFF)
#   --desktop  the desktop program kolmar too: Qt 6 (Widgets, Charts, Svg)
#              with OpenGL's headers and the fonts of the charts
#   --test     (the default) everything the tests and checks use:
#              GoogleTest, Google Benchmark, clang with its libFuzzer runtime
#              for the fuzz target; the tools of the package (help2man,
#              rsvg-convert, cpack's dpkg-shlibdeps and the validators) and
#              of the Windows build (MinGW-w64, Wine, zip); MPFR and Python's
#              mpmath for the tests of the elementary functions and their
#              generated tables.
# Further package names given as arguments are installed the same way, when
# missing; with --only first, just the packages named (scripts/build-web.sh
# does so). With -n it lists what is missing and the count of packages apt
# would install with them, installing nothing.
set -euo pipefail

cli=(cmake ninja-build g++ libcli11-dev)
desktop=("${cli[@]}" qt6-base-dev qt6-charts-dev qt6-svg-dev libgl-dev fonts-dejavu-core fonts-liberation)
test=("${desktop[@]}" libgtest-dev libbenchmark-dev clang libclang-rt-dev
      help2man librsvg2-bin dpkg-dev file lintian desktop-file-utils appstream
      g++-mingw-w64-x86-64-posix wine64 zip unzip libmpfr-dev python3-mpmath)

# kolmar-cli needs none of the packages its tools recommend.
recommends=()
case "${1:-}" in
  --only) shift; packages=() ;;
  --cli) shift; packages=("${cli[@]}"); recommends=(--no-install-recommends) ;;
  --desktop) shift; packages=("${desktop[@]}") ;;
  --test) shift; packages=("${test[@]}") ;;
  *) packages=("${test[@]}") ;;
esac
simulate=false
for a in "$@"; do
  if [ "$a" = "-n" ]; then
    simulate=true
  else
    packages+=("$a")
  fi
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if "$simulate"; then
  echo "Missing: ${missing[*]:-none}"
  if ((${#missing[@]})); then
    apt-get -s "${recommends[@]}" install "${missing[@]}" | grep -E "^[0-9]+ upgraded"
  fi
  exit 0
fi

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y "${recommends[@]}" "${missing[@]}"
fi
