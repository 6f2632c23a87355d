#!/usr/bin/env bash
# The one test command: installs what is missing, configures, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET="${HORDE_PRESET:-dev}"
bash scripts/install-deps.sh
cmake --preset "$PRESET"
cmake --build --preset "$PRESET" -j "$(nproc)"
ctest --preset "$PRESET" -j "$(nproc)" --timeout 600
