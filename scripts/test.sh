#!/usr/bin/env bash
# Builds everything and runs every test. With --sanitize the build uses ASan and UBSan.
# The options are given on every run, so that whatever configured the build
# folder before cannot leave the tests out; no test found is a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
flags=(-DVELMORA_TESTS=ON -DVELMORA_BENCH=ON -DVELMORA_SANITIZE=OFF)
if [ "${1:-}" = "--sanitize" ]; then
  . scripts/sanitize.env
fi
# VELMORA_WERROR=ON in the environment (as CI sets it) makes a warning fail the build.
flags+=(-DVELMORA_WERROR="${VELMORA_WERROR:-OFF}")
scripts/deps.sh tintin++
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)"
