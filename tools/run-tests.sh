#!/usr/bin/env bash
# Installs what is needed, builds and runs every test: once in a plain debug
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer; then
# runs every fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
jobs=$(nproc)

cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build/debug -j "$jobs"
ctest --test-dir build/debug -j "$jobs" --output-on-failure

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRO_SANITIZE=ON
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/sanitize -j "$jobs" --output-on-failure

# Every fuzz target for a short, bounded time from its seeds; a finding fails
# the run (tools/fuzz.sh prints how to reproduce it).
bash tools/fuzz.sh --time 30 --jobs 4 --fresh
