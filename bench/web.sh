#!/usr/bin/env bash
# Reproduces the browser build's figures in docs/PERFORMANCE.md:
#   bash bench/web.sh        (builds with tools/web.sh --build-only first)
#   LATCHKEY_WEB_BENCH=zoom bash bench/web.sh   (only the board zoom, CPU 4x slower;
#                                                LATCHKEY_WEB_CANVAS=cpu: on a CPU canvas alone)
# LATCHKEY_WEB_OUT=DIR measures a build in DIR instead of build-web/.
# Serves build-web/ compressed, as a host would (web/serve.py), and plays the
# page in Debian's Chromium through the browser tests' playwright-core; the
# slow line is Chrome's "Slow 3G", set through the DevTools protocol.
set -euo pipefail
cd "$(dirname "$0")/.."
site=${LATCHKEY_WEB_OUT:-build-web}
bash tools/web.sh --build-only >/dev/null
bash tests/web/install_modules.sh
log=$(mktemp)
source tests/web/site_server.sh
server=""
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
serve_site "$site" "$log" bench
LATCHKEY_WEB_URL="$url" LATCHKEY_WEB_DIR="$PWD/$site" node bench/web_bench.js
