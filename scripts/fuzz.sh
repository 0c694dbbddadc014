#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/*_fuzz.cpp) with AFL++'s GCC instrumentation
# and ASan and UBSan, then runs each for SECONDS (default 25) from its seed
# corpus in fuzz/corpus/<target>. Fails when a run finds a crash (a sanitizer
# report included) or a hang; the inputs are kept in build-fuzz/findings/.
# Debian's afl-gcc-fast refuses its own GCC (a plugin version check), so the
# classic afl-g++ instrumentation is used. Leak checks are left to the
# sanitizer test suite: at every exit they would slow each run tenfold.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-25}
shift || true
scripts/deps.sh afl++
build=build-fuzz
export AFL_CC_COMPILER=GCC AFL_QUIET=1
CXX=afl-g++ cmake -S . -B "$build" -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
  -DVELMORA_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
world=$(pwd)/$build/world
scripts/make-world.sh world "$world"

export AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
export AFL_SKIP_CRASHES=0
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" _fuzz.cpp)"); done
fi
failed=0
for target in "${targets[@]}"; do
  out=$build/findings/$target
  rm -rf "$out"
  mkdir -p "$build/findings"
  # The targets that play in the sample world are given its tree.
  args=()
  case "$target" in area_file | player_file | template | input) args=("$world") ;; esac
  timeout $((seconds + 60)) afl-fuzz -i "fuzz/corpus/$target" -o "$out" -V "$seconds" -m none \
    -t 2000 -- "$build/${target}_fuzz" "${args[@]}" >"$out.log" 2>&1 || {
    tail -20 "$out.log"
    echo "$target: afl-fuzz did not run" >&2
    failed=1
    continue
  }
  stats=$out/default/fuzzer_stats
  execs=$(awk '/^execs_done/ {print $3}' "$stats")
  crashes=$(find "$out/default/crashes" -name 'id:*' | wc -l)
  hangs=$(find "$out/default/hangs" -name 'id:*' | wc -l)
  echo "$target: $execs runs in ${seconds}s, $crashes crashes, $hangs hangs"
  if [ "$crashes" -gt 0 ] || [ "$hangs" -gt 0 ]; then
    failed=1
    for f in "$out"/default/crashes/id:* "$out"/default/hangs/id:*; do
      [ -e "$f" ] && echo "  $f"
    done
  fi
done
exit $failed
