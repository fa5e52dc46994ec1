#!/usr/bin/env bash
# The browser build's tests: builds the web target (tools/web.sh
# --build-only), takes the native screenshots it is compared with
# (tests/web/screens.scn, with the native build that tools/setup.sh made),
# serves build-web/ on a free loopback port and plays the page in Debian's
# Chromium through playwright-core (node's test runner). Installs Chromium
# when it is missing; never downloads a browser of its own.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash tools/web.sh --build-only

[ -x /usr/bin/chromium ] || bash tools/install_missing.sh "web tests" chromium
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)

shots=build/web-shots
rm -rf "$shots"
mkdir -p "$shots"
build/latchkey-run --assets assets --data-dir "$shots/data" --fresh-data --out "$shots" tests/web/screens.scn

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web >"$shots/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.1
done

cd tests/web
LATCHKEY_WEB_URL="http://127.0.0.1:$port/" LATCHKEY_NATIVE_SHOTS="$PWD/../../$shots/web" \
  LATCHKEY_WEB_SHOTS="$PWD/../../$shots/browser" node --test --test-concurrency=1 ./*.test.js
