#!/usr/bin/env bash
# The browser build's tests: builds the web target (tools/web.sh
# --build-only), takes the native screenshots it is compared with
# (tests/web/screens.scn, with the native build that tools/setup.sh made),
# serves build-web/ on a free loopback port (web/serve.py, as a host would) and plays the page in Debian's
# Chromium through playwright-core (node's test runner). Installs Chromium
# when it is missing; never downloads a browser of its own.
set -euo pipefail
cd "$(dirname "$0")/../.."
# LATCHKEY_WEB_OUT=DIR tests a build in DIR instead of build-web/.
site=${LATCHKEY_WEB_OUT:-build-web}

bash tools/web.sh --build-only

[ -x /usr/bin/chromium ] || bash tools/install_missing.sh "web tests" chromium
bash tests/web/install_modules.sh

# Each build has its own screenshots, so two builds can be tested side by side.
shots=build/web-shots${LATCHKEY_WEB_OUT:+-$(basename "$site")}
rm -rf "$shots"
mkdir -p "$shots"
build/latchkey-run --assets assets --data-dir "$shots/data" --fresh-data --out "$shots" tests/web/screens.scn

server_log="$shots/server.log"
source tests/web/site_server.sh
server=""
trap 'kill "$server" 2>/dev/null || true' EXIT
serve_site "$site" "$server_log" "web tests"

cd tests/web
LATCHKEY_WEB_URL="$url" LATCHKEY_WEB_DIR="$PWD/../../$site" LATCHKEY_NATIVE_SHOTS="$PWD/../../$shots/web" \
  LATCHKEY_WEB_SHOTS="$PWD/../../$shots/browser" node --test --test-concurrency=1 ./*.test.js
