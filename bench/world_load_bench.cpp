// Loading a large generated world (200 areas x 100 rooms, 4,000 mob and 5,000
// object templates) against merely reading the same files line by line, and
// the resident memory of the loaded world against the size of its files.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_figures.h"
#include "bench_world.h"
#include "foundation/player.h"
#include "store/area_file.h"

namespace {

namespace fs = std::filesystem;

using bench_world::EmptyWorldWithTables;
using bench_world::kAreas;
using bench_world::kMobTemplates;
using bench_world::kObjTemplates;
using bench_world::kRooms;
using bench_world::LineRead;

std::string g_dir;
long long g_file_bytes = 0;

long long ResidentBytes() {
  long pages_total = 0, pages_resident = 0;
  FILE* f = fopen("/proc/self/statm", "r");
  if (!f) return 0;
  if (fscanf(f, "%ld %ld", &pages_total, &pages_resident) != 2) pages_resident = 0;
  fclose(f);
  return static_cast<long long>(pages_resident) * sysconf(_SC_PAGESIZE);
}

void BM_LoadWorld(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    EmptyWorldWithTables();
    state.ResumeTiming();
    load_areas();
    benchmark::DoNotOptimize(ar);
  }
  state.SetBytesProcessed(state.iterations() * g_file_bytes);
}
BENCHMARK(BM_LoadWorld)->Unit(benchmark::kMillisecond);

void BM_ReadLinesOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LineRead());
  state.SetBytesProcessed(state.iterations() * g_file_bytes);
}
BENCHMARK(BM_ReadLinesOnly)->Unit(benchmark::kMillisecond);

template <class F>
double Ms(F f) {
  const long long start = bench_figures::NowNs();
  f();
  return static_cast<double>(bench_figures::NowNs() - start) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  g_dir = bench_world::Generate(kAreas, g_file_bytes);
  fs::path old = fs::current_path();
  fs::current_path(g_dir);

  // Memory first, in a process that has loaded nothing yet.
  EmptyWorldWithTables();
  long long before = ResidentBytes();
  const double first_ms = Ms([] { load_areas(); });
  long long after = ResidentBytes();
  std::printf(
      "world: %d areas, %d rooms, %d mob and %d object templates, %d mobs and %d objects placed\n",
      ar, kAreas * kRooms, kAreas * kMobTemplates, kAreas * kObjTemplates, mo, ob);
  std::printf("files: %.1f MB; resident growth after load: %.1f MB; ratio %.2f (goal <= 4)\n",
              g_file_bytes / 1e6, (after - before) / 1e6,
              static_cast<double>(after - before) / static_cast<double>(g_file_bytes));

  // A fresh heap pays a page fault for every page it first touches; what that
  // alone costs here, for fresh pages of the world's resident size.
  const std::size_t resident = static_cast<std::size_t>(std::max(after - before, 4096LL));
  const double touch_ms = Ms([&] {
    void* fresh =
        mmap(nullptr, resident, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (fresh == MAP_FAILED) return;
    for (std::size_t i = 0; i < resident; i += 4096) static_cast<volatile char*>(fresh)[i] = 1;
    munmap(fresh, resident);
  });
  std::printf(
      "first load, into this fresh process: %.1f ms; touching as many fresh pages alone: %.1f ms\n",
      first_ms, touch_ms);

  // Reloads into the heap the previous world left: the load and the line read
  // take turns, so that both meet the same machine; the best of each.
  double reset_ms = 1e300, load_ms = 1e300, read_ms = 1e300;
  for (int run = 0; run < 5; ++run) {
    reset_ms = std::min(reset_ms, Ms([] { EmptyWorldWithTables(); }));
    load_ms = std::min(load_ms, Ms([] { load_areas(); }));
    read_ms = std::min(read_ms, Ms([] { benchmark::DoNotOptimize(LineRead()); }));
  }
  std::printf("reload: the previous world's reset %.1f ms, then the load %.1f ms\n", reset_ms,
              load_ms);
  std::printf("load %.1f ms, line-by-line read %.1f ms, ratio %.2f (goal <= 3)\n", load_ms, read_ms,
              load_ms / read_ms);
  std::fflush(stdout);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::current_path(old);
  fs::remove_all(g_dir);
  return 0;
}
