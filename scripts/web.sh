#!/usr/bin/env bash
# Builds TAVERU for the browser into build/web/ and serves it on http://localhost:8000.
#   scripts/web.sh               build, then serve until Ctrl-C
#   scripts/web.sh --build-only  build and stop
# Installs the Debian packages it needs through scripts/install_deps.sh: with apt-get as
# root, else it prints the exact command and stops.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
case "${1:-}" in
  --build-only) build_only=1 ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--build-only]" >&2; exit 2 ;;
esac

scripts/install_deps.sh cmake make emscripten libtomlplusplus-dev python3 fonttools python3-fonttools nodejs esbuild

# Debian's emscripten runs its tools with this Python, and its optimiser needs Debian's acorn.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web-cmake -j"$(nproc)"
python3 scripts/web_site.py --root . --program build/web-cmake --out build/web

[ "$build_only" -eq 1 ] && exit 0
port="${TAVERU_WEB_PORT:-8000}"
echo "TAVERU is at http://localhost:$port (Ctrl-C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
