#!/usr/bin/env bash
# Sets up and builds (tools/setup.sh), then starts the game. Extra arguments
# go to the game, e.g. tools/play.sh --ads unsupported
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
exec build/latchkey "$@"
