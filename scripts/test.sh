#!/usr/bin/env bash
# Builds everything and runs every test. With --sanitize the build uses ASan and UBSan.
# The options are given on every run, so that whatever configured the build
# folder before cannot leave the tests out; no test found is a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
flags=(-DVELMORA_TESTS=ON -DVELMORA_BENCH=ON -DVELMORA_SANITIZE=OFF)
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  flags=(-DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF -DVELMORA_SANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
scripts/deps.sh tintin++
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)"
