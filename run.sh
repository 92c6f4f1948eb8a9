#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release >/dev/null
# Only what the game needs: the executable and its generated assets, not the tests.
cmake --build --preset release --target varnholt assets
exec build/release/varnholt
