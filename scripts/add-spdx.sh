#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file of Kolmar the one-line licence header, once:
#   C++ and JavaScript        // SPDX-License-Identifier: GPL-3.0-or-later
#   CMake, shell and Python   # SPDX-License-Identifier: GPL-3.0-or-later
# (in a script after its "#!" line). A file that carries the header is left
# as it is, so the script can run any number of times.
#   scripts/add-spdx.sh           adds the missing headers
#   scripts/add-spdx.sh --check   only lists the files without one; fails if any
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

tag="SPDX-License-Identifier: GPL-3.0-or-later"
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
fi

# The source files: tracked by git when this is a git work tree, else found.
list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h' '*.cmake' '*CMakeLists.txt' '*.sh' '.ci/run' '*.js' '*.mjs' '*.py'
  else
    find . -path ./build\* -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.cmake' \
      -o -name CMakeLists.txt -o -name '*.sh' -o -path ./.ci/run -o -name '*.js' -o -name '*.mjs' -o -name '*.py' \) \
      -not -path '*/node_modules/*' -print0
  fi
}

missing=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  if head -n 3 "$file" | grep -qF "$tag"; then
    continue
  fi
  missing=$((missing + 1))
  if ((check)); then
    echo "no licence header: $file"
    continue
  fi
  case "$file" in
    *.cpp | *.h | *.js | *.mjs) line="// $tag" ;;
    *) line="# $tag" ;;
  esac
  tmp="$(mktemp)"
  if head -n 1 "$file" | grep -q '^#!'; then
    { head -n 1 "$file"; echo "$line"; tail -n +2 "$file"; } >"$tmp"
  else
    { echo "$line"; cat "$file"; } >"$tmp"
  fi
  cat "$tmp" >"$file" # keeps the file's mode
  rm -f "$tmp"
done < <(list_sources)

if ((check)); then
  if ((missing)); then
    echo "$missing source files have no licence header: run scripts/add-spdx.sh"
    exit 1
  fi
  echo "Every source file carries the licence header."
elif ((missing)); then
  echo "Added the licence header to $missing files."
fi
