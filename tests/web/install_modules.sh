#!/usr/bin/env bash
# Installs the browser tests' node modules (playwright-core, which drives the
# machine's own Chromium) when they are missing or older than the lock file.
# npm ci empties node_modules first, so skipping it when nothing changed also
# lets two test runs share the folder.
set -euo pipefail
cd "$(dirname "$0")"
stamp=node_modules/.package-lock.json
if [ -f "$stamp" ] && [ "$stamp" -nt package-lock.json ]; then
  exit 0
fi
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent
