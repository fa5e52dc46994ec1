#!/usr/bin/env bash
# Sets up and builds (tools/setup.sh), then runs every test: the unit tests,
# the scenario scripts and the asset validation, all through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/check_layers.sh  # no include of src/ runs upwards through the layers
bash tools/format.sh --check  # the C++ is in the house style (.clang-format)
bash tools/setup.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
bash tools/check_generated.sh build/latchkey-run  # generated art, sounds and tables in step with their generators
bash tests/web/run.sh  # the browser build, played in Chromium
bash tools/sanitize.sh  # the suite again under ASan and UBSan (build-asan/)
bash tools/fuzz.sh 30   # every fuzz target for 30 s, at once (build-fuzz/)
