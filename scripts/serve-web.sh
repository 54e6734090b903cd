#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the built page (build-web/site, or the folder given) on this
# computer only and prints its address. Build it first: scripts/build-web.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
site="${1:-build-web/site}"
port="${KOLMAR_WEB_PORT:-8765}"
[ -f "$site/index.html" ] || { echo "No page in $site: run scripts/build-web.sh first." >&2; exit 1; }
echo "Kolmar in the browser: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
