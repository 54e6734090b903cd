#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made from a build folder that holds kolmar and
# kolmar-cli (scripts/package-check.sh BUILD): cpack -G DEB, the validators
# (desktop-file-validate, appstreamcli, lintian: no error; warnings listed),
# then as a user has it: apt-get install ./kolmar_*.deb, the installed
# kolmar-cli on the installed example in a scratch folder, the installed
# kolmar --screenshots offscreen, the manual pages, and apt-get purge, after
# which no file of the package may be left. Needs root (or sudo) for apt-get.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="$(cd "${1:?usage: scripts/package-check.sh BUILD}" && pwd)"

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

echo "-- cpack -G DEB"
rm -f "$build"/kolmar_*.deb
(cd "$build" && cpack -G DEB >"$scratch/cpack.log") || { cat "$scratch/cpack.log"; exit 1; }
debs=("$build"/kolmar_*_amd64.deb)
deb="${debs[0]}"
[ -f "$deb" ] || { echo "no package was made"; exit 1; }
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Depends

echo "-- validators"
dpkg-deb -x "$deb" "$scratch/root"
desktop-file-validate "$scratch"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$scratch"/root/usr/share/metainfo/*.metainfo.xml
# lintian: errors fail, warnings are listed.
lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" 2>&1 || true
cat "$scratch/lintian.txt"
if grep -q '^E: ' "$scratch/lintian.txt"; then
  echo "lintian found errors"
  exit 1
fi

echo "-- apt-get install ./$(basename "$deb")"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log"; exit 1; }
dpkg-query -L kolmar | sort >"$scratch/files.txt"
for f in /usr/bin/kolmar /usr/bin/kolmar-cli /usr/share/applications/org.kolmar.Kolmar.desktop \
         /usr/share/metainfo/org.kolmar.Kolmar.metainfo.xml /usr/share/icons/hicolor/scalable/apps/kolmar.svg \
         /usr/share/icons/hicolor/48x48/apps/kolmar.png /usr/share/man/man1/kolmar.1.gz \
         /usr/share/man/man1/kolmar-cli.1.gz /usr/share/doc/kolmar/copyright \
         /usr/share/doc/kolmar/examples/ladybird.txt; do
  grep -qxF "$f" "$scratch/files.txt" || { echo "the package lacks $f"; exit 1; }
done
zcat /usr/share/man/man1/kolmar-cli.1.gz | grep -q 'compare'
if [ -f build-docs/html/index.html ]; then # the manual, when it was built before the package
  grep -qxF /usr/share/doc/kolmar/html/index.html "$scratch/files.txt" || { echo "the package lacks the manual"; exit 1; }
fi

echo "-- the installed kolmar-cli on the installed example"
mkdir -p "$scratch/run"
cp /usr/share/doc/kolmar/examples/*.txt "$scratch/run/"
(cd "$scratch/run" && kolmar-cli run ladybird.txt --sasd10a ladybird-lifetable-10A.txt \
  --bootstrap same --file11 ladybird-lifetable-11_Boot_samples.txt >"$scratch/run.log")
grep -q 'C0' "$scratch/run.log" || { cat "$scratch/run.log"; exit 1; }
for suffix in _00_Basic_Output.txt _0A_Finite_Predation_Rate_etc.txt _0B_Boot_Output.txt; do
  [ -s "$scratch/run/ladybird$suffix" ] || { echo "kolmar-cli wrote no ladybird$suffix"; exit 1; }
done

echo "-- the installed kolmar --screenshots, offscreen"
mkdir -p "$scratch/desk/examples"
cp /usr/share/doc/kolmar/examples/*.txt "$scratch/desk/examples/"
(cd "$scratch/desk" && QT_QPA_PLATFORM=offscreen timeout 600 kolmar --screenshots shots >"$scratch/shots.log" 2>&1) ||
  { cat "$scratch/shots.log"; exit 1; }
ls "$scratch"/desk/shots/*.png >/dev/null
echo "$(ls "$scratch"/desk/shots/*.png | wc -l) screenshots"

echo "-- apt-get purge kolmar"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y kolmar >"$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log"; exit 1; }
if dpkg-query -W kolmar >/dev/null 2>&1 && dpkg-query -W -f='${Status}' kolmar | grep -qv 'not-installed'; then
  echo "kolmar is still known to dpkg"
  exit 1
fi
left=0
while IFS= read -r f; do
  if [ -f "$f" ] || [ -L "$f" ] || { [ -d "$f" ] && [[ "$f" == */kolmar* ]]; }; then
    echo "left after removal: $f"
    left=1
  fi
done <"$scratch/files.txt"
((left == 0)) || exit 1
echo "The package installs, runs and leaves nothing behind."
