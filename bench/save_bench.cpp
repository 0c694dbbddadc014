// Saving characters: one character at quit (his object and player files, each
// to a temporary, fsync, rename, folder fsync) against writing the same bytes
// to the same two files with the same steps by hand, and the shutdown save of
// 60 characters, measured in the same run.
//
//   build-rel/save_bench [--benchmark_...]
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "bench_world.h"
#include "foundation/create.h"
#include "foundation/lists.h"
#include "foundation/player.h"
#include "foundation/text.h"
#include "store/area_file.h"
#include "store/game_save.h"
#include "store/player_file.h"
#include "support/output_capture.h"
#include "support/read_file.h"

namespace {

using bench_figures::NowNs;
using bench_figures::Percentile;

namespace fs = std::filesystem;

constexpr int kPlayers = 60;

std::string g_dir;
std::vector<std::unique_ptr<test_views::CapturedSlot>> slots;
std::map<std::string, std::vector<double>> samples_us;
std::string g_paths[2];  // the saved character's object and player files
std::string g_bytes[2];  // and what the save wrote to them

// One generated area for the things they carry, and 60 registered players
// each holding a vessel, a helmet and a container with a thing in it.
void Prepare() {
  long long bytes = 0;
  g_dir = bench_world::Generate(1, bytes);
  fs::current_path(g_dir);
  fs::create_directories("database/players");
  fs::create_directories("database/objs");
  bench_world::EmptyWorldWithTables();
  load_areas();
  for (int i = 0; i < kPlayers; ++i) {
    slots.push_back(std::make_unique<test_views::CapturedSlot>(i));
    Player& p = players[i];
    const std::string name = bench_figures::ClientName(i);
    p.name_1 = p.name_2 = p.name_3 = p.name_4 = p.name_5 = p.name_6 = name;
    p.pass = "пароль";
    p.area = 1;
    p.room = 1;
    p.hp = p.hpmax = 100;
    for (int number : {1, 2, 5}) {
      const int uid = CreateObj(1, number);
      ListAppend(p.inventar.objs, p.inventar.kol_objs, uid);
    }
  }
  // The first save hashes each password; from then on a save writes only.
  for (int i = 0; i < kPlayers; ++i) SavePlayer(i);
  const std::string key = HashNamePlayer(players[0].name_1);
  g_paths[0] = ObjFilePath(key);
  g_paths[1] = PlayerFilePath(key);
  for (int k = 0; k < 2; ++k) g_bytes[k] = test_support::ReadFile(g_paths[k]);
}

bool SyncFolder(const std::string& path) {
  const int dfd = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return false;
  const bool ok = fsync(dfd) == 0;
  close(dfd);
  return ok;
}

// The floor: both temporaries written and synced, then renamed in turn, each
// rename followed by the fsync of its folder.
bool HandWritten() {
  for (int k = 0; k < 2; ++k) {
    const std::string temp = g_paths[k] + ".tmp";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    const bool ok = write(fd, g_bytes[k].data(), g_bytes[k].size()) ==
                        static_cast<ssize_t>(g_bytes[k].size()) &&
                    fsync(fd) == 0;
    close(fd);
    if (!ok) return false;
  }
  for (int k = 0; k < 2; ++k) {
    if (rename((g_paths[k] + ".tmp").c_str(), g_paths[k].c_str()) != 0) return false;
    if (!SyncFolder(g_paths[k])) return false;
  }
  return true;
}

void Record(benchmark::State& state, const char* name, long long t0, long long t1) {
  state.SetIterationTime((t1 - t0) / 1e9);
  samples_us[name].push_back((t1 - t0) / 1e3);
}

// Quit saves and hand-written saves alternate so that both meet the same disk.
void BM_SaveAtQuitAndFloor(benchmark::State& state) {
  for (auto _ : state) {
    long long t0 = NowNs();
    SavePlayer(0);
    long long t1 = NowNs();
    Record(state, "quit save", t0, t1);
    t0 = NowNs();
    if (!HandWritten()) state.SkipWithError("hand-written save failed");
    t1 = NowNs();
    samples_us["by hand"].push_back((t1 - t0) / 1e3);
  }
}
BENCHMARK(BM_SaveAtQuitAndFloor)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_ShutdownSave(benchmark::State& state) {
  for (auto _ : state) {
    const long long t0 = NowNs();
    SaveGameForShutdown();
    Record(state, "shutdown save", t0, NowNs());
  }
}
BENCHMARK(BM_ShutdownSave)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const fs::path old = fs::current_path();
  Prepare();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const bool same = test_support::ReadFile(g_paths[0]) == g_bytes[0] &&
                    test_support::ReadFile(g_paths[1]) == g_bytes[1];
  slots.clear();
  fs::current_path(old);
  fs::remove_all(g_dir);

  std::printf("\nmicroseconds           median        p99\n");
  for (const char* n : {"quit save", "by hand", "shutdown save"})
    std::printf("%-14s %12.1f %10.1f\n", n, Percentile(samples_us[n], 0.5),
                Percentile(samples_us[n], 0.99));
  const double q = Percentile(samples_us["quit save"], 0.5);
  const double h = Percentile(samples_us["by hand"], 0.5);
  if (h > 0)
    std::printf(
        "quit save: %.2fx the hand-written save of the same %zu + %zu bytes (goal <= 1.5x) %s\n",
        q / h, g_bytes[0].size(), g_bytes[1].size(), q / h <= 1.5 ? "met" : "missed");
  std::printf("shutdown save of %d characters: median %.1f ms\n", kPlayers,
              Percentile(samples_us["shutdown save"], 0.5) / 1e3);
  if (!same) std::printf("warning: the saved files changed between saves\n");
  return 0;
}
