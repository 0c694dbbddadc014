#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/*_fuzz.cpp) with AFL++'s GCC instrumentation
# and ASan and UBSan, then runs each for SECONDS (default 25) from its seed
# corpus in fuzz/corpus/<target>, with fuzz/dict/<target>.dict when there is
# one, all targets side by side. Fails when a run finds a crash (a sanitizer
# report included) or a hang, or cannot start (a seed that crashes); the
# inputs are kept in build-fuzz/findings/.
# Debian's afl-gcc-fast refuses its own GCC (a plugin version check), so the
# classic afl-g++ instrumentation is used. The build is a unity build at -O0
# of the targets and the library alone, to fit CI: a run's time goes to the
# process start-up, not to the code. Leak checks are left to the sanitizer
# test suite: at every exit they would slow each run tenfold.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-25}
shift || true
scripts/deps.sh afl++
build=build-fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" _fuzz.cpp)"); done
fi

export AFL_CC_COMPILER=GCC AFL_QUIET=1
configure() {
  CXX=afl-g++ cmake -S . -B "$build" -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
    -DVELMORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_FLAGS_FUZZ=-O0 \
    -DCMAKE_UNITY_BUILD="$1" >/dev/null
}
build_targets() { cmake --build "$build" -j"$(nproc)" --target "${targets[@]/%/_fuzz}" >"$build/build.log" 2>&1; }
configure ON
# Two files that happen to share a local name break only the unity build.
if ! build_targets; then
  echo "fuzz: the unity build failed, building file by file" >&2
  configure OFF
  build_targets || {
    tail -30 "$build/build.log"
    exit 1
  }
fi
world=$(pwd)/$build/world
scripts/make-world.sh world "$world"

export AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
# Slow runs: the seeds are timed in three runs, not eight.
export AFL_FAST_CAL=1
# Allocation stacks cost more than the parsing; a replay shows them.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:malloc_context_size=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0
mkdir -p "$build/findings"
declare -A runs
for target in "${targets[@]}"; do
  out=$build/findings/$target
  rm -rf "$out" "$out.log"
  # The targets that play in the sample world are given its tree.
  args=()
  case "$target" in area_file | player_file | template | input) args=("$world") ;; esac
  dict=()
  [ -f "fuzz/dict/$target.dict" ] && dict=(-x "fuzz/dict/$target.dict")
  timeout $((seconds + 120)) afl-fuzz -i "fuzz/corpus/$target" -o "$out" "${dict[@]}" \
    -V "$seconds" -m none -t 2000 -- "$build/${target}_fuzz" "${args[@]}" >"$out.log" 2>&1 &
  runs[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  out=$build/findings/$target
  stats=$out/default/fuzzer_stats
  if ! wait "${runs[$target]}" || [ ! -f "$stats" ]; then
    tail -20 "$out.log"
    echo "$target: afl-fuzz did not run" >&2
    failed=1
    continue
  fi
  execs=$(awk '/^execs_done/ {print $3}' "$stats")
  crashes=$(find "$out/default/crashes" -name 'id:*' | wc -l)
  hangs=$(find "$out/default/hangs" -name 'id:*' | wc -l)
  # afl-fuzz skips a seed that crashes or hangs, with a warning only.
  seeds=$(grep -ac "results in a \(crash\|timeout\)" "$out.log" || true)
  echo "$target: $execs runs in ${seconds}s, $crashes crashes, $hangs hangs, $seeds bad seeds"
  if [ "$seeds" -gt 0 ]; then
    failed=1
    grep -a "results in a \(crash\|timeout\)" "$out.log" | sed 's/\x1b\[[0-9;]*m//g'
  fi
  if [ "$crashes" -gt 0 ] || [ "$hangs" -gt 0 ]; then
    failed=1
    for f in "$out"/default/crashes/id:* "$out"/default/hangs/id:*; do
      [ -e "$f" ] && echo "  $f"
    done
  fi
done
exit $failed
