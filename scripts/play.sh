#!/usr/bin/env bash
# Builds TAVERU (optimised) and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh
cmake --preset play >/dev/null
cmake --build --preset play -j"$(nproc)"
exec build/play/taveru "$@"
