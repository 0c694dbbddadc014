#!/usr/bin/env bash
# Builds the server, lays out the sample world in runtime/ and starts it in
# the foreground on the port of runtime/server.ini (4023 as first copied).
# The server has its own build folder, so that the tests never relink the
# binary it runs from.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-run -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF -DVELMORA_SANITIZE=OFF \
  -DVELMORA_WERROR="${VELMORA_WERROR:-OFF}" >/dev/null
cmake --build build-run -j"$(nproc)" --target velmora
scripts/make-world.sh world runtime
cd runtime
exec ../build-run/velmora
