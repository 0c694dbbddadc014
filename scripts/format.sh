#!/usr/bin/env bash
# Checks that every C++ file is in the house style (.clang-format); with
# --fix it formats them instead. The version is pinned: another clang-format
# formats the same file otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh clang-format-14
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format-14 -i "${files[@]}"
else
  clang-format-14 --dry-run --Werror "${files[@]}"
fi
