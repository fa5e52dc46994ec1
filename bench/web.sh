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
/usr/bin/python3 web/serve.py "$site" 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
url=""
for _ in $(seq 100); do
  url=$(sed -n 's/^serving //p' "$log")
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || { echo "bench: the server did not start:" >&2; cat "$log" >&2; exit 1; }
LATCHKEY_WEB_URL="$url" LATCHKEY_WEB_DIR="$PWD/$site" node bench/web_bench.js
