#!/usr/bin/env bash
# Sets up, builds the optimised game and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target horde-runner
exec ./build/release/src/game/horde-runner "$@"
