#!/usr/bin/env bash
# Installs what is missing, configures, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zebrovanta
exec ./build/release/app/zebrovanta
