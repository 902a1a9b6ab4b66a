#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game.
#   ./run.sh [game options]   e.g. ./run.sh --headless --seconds 5
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vk_install_deps

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_TESTS=OFF -DVK_BENCH=OFF > /dev/null
cmake --build "$build" --parallel "$(vk_jobs)" --target valorkeep

args=("$@")
if [ ${#args[@]} -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running headless for 60 seconds."
  args=(--headless --seconds 60)
fi
exec "$build/valorkeep" "${args[@]}"
