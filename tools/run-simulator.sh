#!/usr/bin/env bash
# Installs what is needed, builds the simulator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release

# Until the simulator window exists, the headless host runs a short
# demonstration script and prints what the device shows on its registers.
echo "The simulator window is not built yet; running the headless host with a demonstration script."
build/release/simulator/headless/ro-headless --script simulator/headless/demo.txt "$@"
