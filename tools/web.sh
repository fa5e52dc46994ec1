#!/usr/bin/env bash
# The game in a browser: installs emscripten and what the build needs from
# Debian when missing, builds into build-web/ and serves that folder on
# 127.0.0.1.
#   tools/web.sh                 build, then serve (PORT=8000 by default)
#   tools/web.sh --build-only    build only (CI)
# build-web/ then holds index.html, the .wasm and everything the page loads,
# by relative URLs, so the folder can be served as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
for arg in "$@"; do
  case "$arg" in
    --build-only) build_only=true ;;
    *) echo "usage: tools/web.sh [--build-only]" >&2; exit 2 ;;
  esac
done

packages=(emscripten cmake ninja-build nlohmann-json3-dev python3 python3-fonttools)
bash tools/install_missing.sh web "${packages[@]}"

# The walkthrough pages ship with the page; the native build makes them.
if [ ! -f assets/walkthrough/index.html ]; then
  echo "web: building the walkthrough pages with the native build"
  bash tools/setup.sh
fi

out=build-web
mkdir -p "$out"
# Debian's emscripten cache is read-only: the browser build keeps its own
# (the first build fills it with the system libraries, which takes minutes).
export EM_CACHE="$PWD/$out/em-cache"
export EM_FROZEN_CACHE=""
# Debian's emscripten runs its JavaScript tools with the machine's node,
# which finds Debian's node modules (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
python=/usr/bin/python3

"$python" web/pack_assets.py assets "$out/pack"
mkdir -p "$out/include"
rm -rf "$out/include/nlohmann"
cp -r /usr/include/nlohmann "$out/include/nlohmann"

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
emcmake cmake -S . -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DLATCHKEY_WERROR="$werror" \
  -DLATCHKEY_JSON_INCLUDE="$PWD/$out/include" -DLATCHKEY_WEB_START="$PWD/$out/pack/start" >/dev/null
cmake --build "$out/cmake"

cp "$out"/cmake/game.js "$out"/cmake/game.wasm "$out"/cmake/game.data "$out"/
cp web/index.html web/page.js web/renderer.js "$out"/
cp "$out/pack/rest.json" "$out/"
rm -rf "$out/walkthrough"
[ -d "$out/pack/walkthrough" ] && cp -r "$out/pack/walkthrough" "$out/walkthrough"
echo "web: built $out/ (index.html, game.wasm and what the page loads)"

$build_only && exit 0
port=${PORT:-8000}
echo "web: serving the game at http://127.0.0.1:$port/ (Ctrl-C stops)"
exec "$python" -m http.server "$port" --bind 127.0.0.1 --directory "$out"
