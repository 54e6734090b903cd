#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the user manual into build-docs/html (Sphinx, warnings are errors).
#
# Installs what is missing (the build tools and Qt through install-deps.sh,
# Sphinx), builds kolmar-cli (and the desktop program kolmar where Qt 6 is)
# in $KOLMAR_BUILD_DIR (default build-docs/build; CI passes its own build
# folder), runs every step on the bundled example for the file reference,
# takes the screenshots (kolmar --screenshots; build-web/screenshots when the
# browser version's test left them), checks that the manual covers every
# written file, message and command-line option (docs/tools/check_manual.py),
# runs every command session of the manual as printed, from a fresh folder
# (docs/tools/run_commands.py), and builds the HTML. The manual opens at build-docs/html/index.html.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build="${KOLMAR_BUILD_DIR:-build-docs/build}"
jobs="${KOLMAR_JOBS:-2}"

scripts/install-deps.sh python3 python3-sphinx python3-alabaster

echo "== The programs (in $build)"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOLMAR_TESTS=OFF -DKOLMAR_BENCH=OFF
fi
targets=(kolmar-cli)
with_qt=0
if [ -d "$build/CMakeFiles/kolmar.dir" ]; then  # the desktop program is a target where Qt 6 was found
  targets+=(kolmar)
  with_qt=1
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

echo "== The example's runs, help texts and screenshots"
src=build-docs/src
rm -rf "$src" build-docs/html build-docs/doctrees
mkdir -p build-docs
cp -r docs "$src"
rm -rf "$src/tools"
generate=(python3 docs/tools/generate.py --cli "$build/kolmar-cli" --out "$src/generated")
if ((with_qt)); then
  generate+=(--gui "$build/kolmar" --charts)
fi
if [ -d build-web/screenshots ]; then
  generate+=(--web-shots build-web/screenshots)
fi
"${generate[@]}"

echo "== The manual covers every written file, message and option"
# The checkers' own tests: their report only when one fails.
for t in docs/tools/test_check_manual.py docs/tools/test_run_commands.py; do
  log="$(python3 "$t" 2>&1)" || { printf '%s\n' "$log"; exit 1; }
done
python3 docs/tools/check_manual.py --generated "$src/generated"

echo "== The manual's commands, run as printed"
sessions=(python3 docs/tools/run_commands.py --cli "$build/kolmar-cli")
if ((with_qt)); then
  sessions+=(--gui "$build/kolmar")
fi
"${sessions[@]}"

echo "== HTML"
version="$(sed -n 's/^project(Kolmar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
KOLMAR_VERSION="$version" sphinx-build -W --keep-going -q -d build-docs/doctrees -b html "$src" build-docs/html

# Every page must work from its folder alone: no script, style or font from elsewhere.
if grep -rlE '(src|href)="(https?:)?//' build-docs/html --include='*.html' >/dev/null; then
  grep -rnoE '(src|href)="(https?:)?//[^"]*"' build-docs/html --include='*.html' | head
  echo "build-docs.sh: a page refers to a file outside the manual" >&2
  exit 1
fi
# The browser page ships its own copy of the manual beside it; its service
# worker then lists the manual's pages and images too.
if [ -d build-web/site ]; then
  rm -rf build-web/site/manual
  cp -r build-docs/html build-web/site/manual
  node web/service-worker.mjs build-web/site
fi
echo "The manual: build-docs/html/index.html"
