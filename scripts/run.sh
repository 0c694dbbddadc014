#!/usr/bin/env bash
# Builds the server, lays out the sample world in runtime/ and starts it on port 4023.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target velmora
scripts/make-world.sh world runtime
cd runtime
exec ../build/velmora
