// The game's heartbeat on the large generated world with area_in_process=all
// and 60 players in the game: one game hour (4,000 mobs regenerating and
// wandering, the players' vitals, repops and the calendar) and one ordinary
// second with each player fighting a mob, each beside a bare loop that visits
// the same rooms and mobs and updates one field of each, run right after every
// measured hour or second so that both see the same machine; then the hour of
// a world twice as large, to show how it grows.
//
//   build-rel/tick_bench [--benchmark_...]
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "bench_world.h"
#include "foundation/connection_slot.h"
#include "foundation/lists.h"
#include "foundation/player.h"
#include "foundation/world.h"
#include "mechanics/heartbeat.h"
#include "store/area_file.h"
#include "support/output_capture.h"

namespace {

using bench_figures::NowNs;
using bench_figures::Percentile;
using bench_figures::ThreadCpuNs;

namespace fs = std::filesystem;

constexpr int kPlayers = 60;
constexpr int kHugeHp = 1000000000;  // no fight of the benchmark ends

std::vector<std::unique_ptr<test_views::CapturedSlot>> slots;
std::map<std::string, std::vector<double>> samples_us;

// The world of `areas` areas loaded from its files, with area_in_process=all
// and 60 registered players, player i standing in a mob's room of area i+1.
void FeedPlayers();

void LoadWorld(int areas) {
  slots.clear();
  long long bytes = 0;
  const std::string dir = bench_world::Generate(areas, bytes);
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  bench_world::EmptyWorldWithTables();
  load_areas();
  fs::current_path(old);
  fs::remove_all(dir);
  world.area_in_process = 1;
  world.reboot = -1;
  for (int i = 0; i < kPlayers; ++i) {
    slots.push_back(std::make_unique<test_views::CapturedSlot>(i));
    Player& p = players[i];
    const std::string name = "Игрок" + std::to_string(i);
    p.name_1 = p.name_2 = p.name_3 = p.name_4 = p.name_5 = p.name_6 = name;
    p.promt = ">";
    p.area = i % areas + 1;
    p.room = 5;
    p.hpmax_n = p.manamax_n = p.mvmax_n = 100;
    p.eatmax = p.drinkmax = 100;
    p.golod = p.jajda = 10;
  }
  FeedPlayers();
}

// Fed, watered and whole: every measured hour is an ordinary one.
void FeedPlayers() {
  for (int i = 0; i < kPlayers; ++i) {
    Player& p = players[i];
    p.hp = p.mana = p.mv = 100;
    p.eat = p.drink = 100;
  }
}

void DrainOutput() {
  for (int i = 0; i < kPlayers; ++i) connections[i].output.clear();
}

// Every room of every area and every mob in them, one field of each updated.
// (The hour clears both fields before it reads them.)
long long BareLoop() {
  long long visited = 0;
  for (auto& [number, a] : areas) {
    for (auto& [rn, rm] : a.rooms) {
      rm.mob_arrived ^= 1;
      ++visited;
      for (int i = 0; i < rm.kol_mobs; ++i) {
        auto it = mobs.find(ListGet(rm.mobs, rm.kol_mobs, i));
        if (it != mobs.end()) ++it->second.moved;
        ++visited;
      }
    }
  }
  return visited;
}

// Each player fights the first mob of his room, both with hp to spare.
void StartFights() {
  for (int i = 0; i < kPlayers; ++i) {
    Player& p = players[i];
    p.fight_count = 0;
    const ROOM* rm = FindRoom(p.area, p.room);
    if (rm == nullptr || rm->kol_mobs == 0) continue;
    const int uid = ListGet(rm->mobs, rm->kol_mobs, 0);
    ListAppend(p.fight_list, p.fight_count, uid);
    int types = 0;
    ListAppend(p.fight_types, types, std::string("mob"));
  }
}

void RefreshFights() {
  for (int i = 0; i < kPlayers; ++i) {
    Player& p = players[i];
    p.hp = p.hpmax = kHugeHp;
    p.fight_wait = 0;  // every measured second is a round of blows
    for (int k = 0; k < p.fight_count; ++k)
      if (MOB* m = FindMob(ListGet(p.fight_list, p.fight_count, k))) m->hp = m->hpmax = kHugeHp;
  }
}

// A step's wall time, and its thread CPU time (from `cpu0`) under "name cpu".
void Record(benchmark::State& state, const std::string& name, long long t0, long long t1,
            long long cpu0) {
  samples_us[name + " cpu"].push_back((ThreadCpuNs() - cpu0) / 1e3);
  state.SetIterationTime((t1 - t0) / 1e9);
  samples_us[name].push_back((t1 - t0) / 1e3);
}

// The bare loop beside a measured step, its time kept apart from the step's.
void BareLoopBeside(const std::string& name) {
  const long long t0 = NowNs();
  benchmark::DoNotOptimize(BareLoop());
  samples_us[name].push_back((NowNs() - t0) / 1e3);
}

void BM_GameHour(benchmark::State& state) {
  const std::string name = "hour/" + std::to_string(state.range(0));
  const std::string bare = "bare/" + std::to_string(state.range(0));
  LoadWorld(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    DrainOutput();
    FeedPlayers();
    world.sec_count = world.sec_in_hour - 1;
    const long long cpu0 = ThreadCpuNs();
    const long long t0 = NowNs();
    DoStuff();
    Record(state, name, t0, NowNs(), cpu0);
    BareLoopBeside(bare);
  }
  state.counters["mobs"] = static_cast<double>(mobs.size());
  state.counters["bare_us"] = Percentile(samples_us[bare], 0.5);
}

void BM_FightSecond(benchmark::State& state) {
  LoadWorld(bench_world::kAreas);
  StartFights();
  for (auto _ : state) {
    DrainOutput();
    RefreshFights();
    world.sec_count = 0;
    const long long cpu0 = ThreadCpuNs();
    const long long t0 = NowNs();
    DoStuff();
    Record(state, "fight second", t0, NowNs(), cpu0);
    BareLoopBeside("bare/fight");
  }
  int fighting = 0;
  for (int i = 0; i < kPlayers; ++i) fighting += players[i].fight_count != 0;
  state.counters["fighting"] = fighting;
  state.counters["bare_us"] = Percentile(samples_us["bare/fight"], 0.5);
}

BENCHMARK(BM_GameHour)->Arg(200)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightSecond)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameHour)->Arg(400)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  slots.clear();

  auto median = [](const char* n) { return Percentile(samples_us[n], 0.5); };
  auto p99 = [](const char* n) { return Percentile(samples_us[n], 0.99); };
  std::printf("\nmicroseconds          median        p99\n");
  for (const char* n : {"hour/200", "hour/200 cpu", "bare/200", "fight second", "fight second cpu",
                        "bare/fight", "hour/400", "bare/400"})
    if (!samples_us[n].empty()) std::printf("%-16s %10.1f %10.1f\n", n, median(n), p99(n));
  if (median("bare/200") > 0 && median("bare/fight") > 0) {
    const double h = median("hour/200"), hp = p99("hour/200"), b = median("bare/200");
    std::printf(
        "hour: median %.3f ms, p99 %.3f ms (goal <= 2 ms) %s; %.1fx the bare loop (goal <= 5x) %s\n",
        h / 1e3, hp / 1e3, hp <= 2000 ? "met" : "missed", h / b, h / b <= 5 ? "met" : "missed");
    const double f = median("fight second"), fp = p99("fight second"), fb = median("bare/fight");
    std::printf(
        "fight second: median %.3f ms, p99 %.3f ms (goal <= 0.5 ms) %s; %.1fx the bare loop\n",
        f / 1e3, fp / 1e3, fp <= 500 ? "met" : "missed", f / fb);
  }
  std::printf("(cpu: the thread's CPU time, without the time the machine gave to others)\n");
  if (median("hour/200") > 0 && median("hour/400") > 0)
    std::printf("world doubled: hour %.2fx, bare loop %.2fx (linear: 2x)\n",
                median("hour/400") / median("hour/200"), median("bare/400") / median("bare/200"));
  return 0;
}
