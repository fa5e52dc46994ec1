#!/usr/bin/env bash
# Reproduces the browser build's figures in docs/PERFORMANCE.md:
#   bash bench/web.sh        (builds with tools/web.sh --build-only first)
# Plays the page in Debian's Chromium through the browser tests' playwright-core.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/web.sh --build-only >/dev/null
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
sleep 0.5
LATCHKEY_WEB_URL="http://127.0.0.1:$port/" LATCHKEY_WEB_DIR="$PWD/build-web" node bench/web_bench.js
