#!/usr/bin/env bash
# The soak: 60 scripted players at once join, play random mixes of every
# command of the sample world and leave again for SECONDS (60 by default),
# against the game built with ASan and UBSan in build-sanitize/ (the tree of
# scripts/test.sh --sanitize), the world's invariants checked between passes.
# Fails on a broken invariant or a sanitizer report; prints the seed, which
# replays the run: build-sanitize/soak --seed N --rounds R.
# Usage: scripts/soak.sh [SECONDS] [more soak options]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
scripts/deps.sh
. scripts/sanitize.env
flags+=(-DVELMORA_WERROR="${VELMORA_WERROR:-OFF}")
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target soak >/dev/null
exec "$build/soak" --seconds "$seconds" "$@"
