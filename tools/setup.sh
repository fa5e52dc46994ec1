#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures and builds everything into build/. Used by play.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config python3
          libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev
          libcairo2-dev libfreetype-dev libpng-dev zlib1g-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev)
bash tools/install_missing.sh setup "${packages[@]}"

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLATCHKEY_WERROR="$werror" >/dev/null
cmake --build build
