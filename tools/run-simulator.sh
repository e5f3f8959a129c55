#!/usr/bin/env bash
# Installs what is needed, builds the simulator and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --target ro-simulator

exec build/release/simulator/window/ro-simulator "$@"
