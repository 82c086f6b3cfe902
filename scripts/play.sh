#!/usr/bin/env bash
# Sets everything up and plays the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd "${TARNU_BUILD_DIR:-build}/runtime"
exec ./tarnu
