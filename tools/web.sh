#!/usr/bin/env bash
# The game in a browser: installs emscripten and what the build needs from
# Debian when missing, builds into build-web/ and serves that folder on
# 127.0.0.1.
#   tools/web.sh                 build, then serve (PORT=8000 by default)
#   tools/web.sh --build-only    build only (CI)
#   LATCHKEY_WEB_OUT=DIR ...     build into DIR instead of build-web/ (two
#                                builds side by side share one emscripten cache)
# build-web/ then holds index.html and everything the page loads, by
# relative URLs, each file with a .br and a .gz copy beside it; web/serve.py
# sends those with Content-Encoding, as a host should (README.md, "In a
# phone's browser"). The build's own files are in build-web/.work.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
for arg in "$@"; do
  case "$arg" in
    --build-only) build_only=true ;;
    *) echo "usage: tools/web.sh [--build-only]" >&2; exit 2 ;;
  esac
done

packages=(emscripten binaryen esbuild cmake ninja-build nlohmann-json3-dev python3 python3-fonttools python3-brotli python3-cairo)
bash tools/install_missing.sh web "${packages[@]}"

# The walkthrough pages ship with the page; the native build makes them.
if [ ! -f assets/walkthrough/index.html ]; then
  echo "web: building the walkthrough pages with the native build"
  bash tools/setup.sh
fi

out=${LATCHKEY_WEB_OUT:-build-web}
# The build's own files stay in $out/.work, which is not part of the site.
work=$out/.work
mkdir -p "$work"
# Debian's emscripten cache is read-only: the browser build keeps its own
# (the first build fills it with the system libraries, which takes minutes).
mkdir -p build-web/.work
export EM_CACHE="$PWD/build-web/.work/em-cache"
export EM_FROZEN_CACHE=""
# Debian's emscripten runs its JavaScript tools with the machine's node,
# which finds Debian's node modules (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
python=/usr/bin/python3

"$python" web/pack_assets.py assets "$work/pack"
mkdir -p "$work/include"
rm -rf "$work/include/nlohmann"
cp -r /usr/include/nlohmann "$work/include/nlohmann"

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
emcmake cmake -S . -B "$work/cmake" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DLATCHKEY_WERROR="$werror" \
  -DLATCHKEY_JSON_INCLUDE="$PWD/$work/include" -DLATCHKEY_WEB_START="$PWD/$work/pack/start" >/dev/null
cmake --build "$work/cmake"

# The site: only what the page loads, laid out anew on every build.
find "$out" -mindepth 1 -maxdepth 1 ! -name .work -exec rm -rf {} +
cp web/index.html web/sw.js web/manifest.webmanifest "$out"/
cp -r "$work"/pack/site/. "$out"/
"$python" web/make_icons.py "$out/icons"
# What the first frame needs goes inside index.html (web/finish_build.py).
rm -rf "$work/start"
mkdir -p "$work/start"
cp "$work"/cmake/game.js "$work"/cmake/game.wasm "$work"/cmake/game.data web/renderer.js web/store.js web/page.js "$work/start"/
"$python" web/finish_build.py "$out" "$work/start"
echo "web: built $out/ (index.html, with what the first frame needs inside it, and what the page loads later)"

$build_only && exit 0
port=${PORT:-8000}
echo "web: serving the game at http://127.0.0.1:$port/ (Ctrl-C stops)"
exec "$python" web/serve.py "$out" "$port"
