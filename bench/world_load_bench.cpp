// Loading a large generated world (200 areas x 100 rooms, 4,000 mob and 5,000
// object templates) against merely reading the same files line by line, and
// the resident memory of the loaded world against the size of its files.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/foundation.h"
#include "store/area_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAreas = 200;
constexpr int kRooms = 100;        // per area, a 10 x 10 grid
constexpr int kMobTemplates = 20;  // per area: 4,000 in all
constexpr int kObjTemplates = 25;  // per area: 5,000 in all

std::string g_dir;
long long g_file_bytes = 0;

std::string AreaText(int a) {
  std::string t;
  t += "#AREA " + std::to_string(a) + "\nname Область " + std::to_string(a) +
       "\nwhere Ты в одной из двухсот областей.\nmessage_update Область оживает.\nhour_plus " +
       std::to_string(a % 24) + "\nbreak;\n\n";
  for (int o = 1; o <= kObjTemplates; ++o) {
    std::string n = std::to_string(o);
    t += "#OBJ " + n + "\nname_1 Предмет " + n + "\nname_2 Предмета " + n + "\nname_3 Предмету " +
         n + "\nname_4 Предмет " + n + "\nname_5 Предметом " + n + "\nname_6 Предмете " + n +
         "\nname_room Здесь лежит предмет номер " + n +
         ".\ndop_names предмет\nlevel 2\nves 3\nsize 4\n";
    if (o % 5 == 0) {
      t += "type container\ncontainer\nvmest 50\ndoor close\nOBJ\n" + std::to_string(o - 1) +
           "\n~\n~\n";
    } else if (o % 5 == 1) {
      t += "type sosud\nsosud\nvmest 500\nkol_nap 100\nuid_nap 1\n~\n";
    } else {
      t += "type шлем\nplus\nzashita 1\nhpmax 5\n~\n";
    }
    t += "desk\nОбычный с виду предмет, ничем не примечательный.\n~\nbreak;\n\n";
  }
  for (int m = 1; m <= kMobTemplates; ++m) {
    std::string n = std::to_string(m);
    t += "#MOB " + n + "\nrasa зверь\nname_1 Зверь " + n + "\nname_2 Зверя " + n +
         "\nname_3 Зверю " + n + "\nname_4 Зверя " + n + "\nname_5 Зверем " + n +
         "\nname_6 Звере " + n + "\nname_room Здесь бродит зверь номер " + n +
         ".\ndop_names зверь\nlevel 3\nserebro 10\n"
         "desk\nОбычный лесной зверь.\n~\ninventar\nOBJ\n2\n~\n~\nsnar\n3\n~\nbreak;\n\n";
  }
  for (int r = 1; r <= kRooms; ++r) {
    int x = (r - 1) % 10, y = (r - 1) / 10;
    t += "#ROOM " + std::to_string(r) + "\nname Комната " + std::to_string(r) +
         "\ntype forest\ndesk\nТропинка вьется между деревьями, под ногами шуршат листья.\n"
         "Где-то вдали слышно пение птиц.\n~\n";
    if (y > 0) t += "north exit " + std::to_string(r - 10) + ";\n";
    if (x > 0) t += "west exit " + std::to_string(r - 1) + ";\n";
    if (y < 9) t += "south exit " + std::to_string(r + 10) + ";\n";
    if (x < 9) t += "east exit " + std::to_string(r + 1) + "; door close; name_4 калитку;\n";
    if (r % 4 == 0) t += "obj " + std::to_string(r % kObjTemplates + 1) + ";\n";
    if (r % 5 == 0) t += "mob " + std::to_string(r % kMobTemplates + 1) + ";\n";
    t += "break;\n\n";
  }
  return t;
}

void Generate() {
  char pattern[] = "/tmp/velmora_bench_XXXXXX";
  if (!mkdtemp(pattern)) abort();
  g_dir = pattern;
  fs::create_directories(g_dir + "/database/areas");
  fs::create_directories(g_dir + "/data/logs");
  std::ofstream list(g_dir + "/areas.lst");
  for (int a = 1; a <= kAreas; ++a) {
    std::string name = "area" + std::to_string(a) + ".are";
    std::string text = AreaText(a);
    g_file_bytes += static_cast<long long>(text.size());
    std::ofstream(g_dir + "/database/areas/" + name, std::ios::binary) << text;
    list << name << "\n";
  }
  list << "~\n";
}

// An empty world with the mob race and the liquid that the generated areas use.
void EmptyWorldWithTables() {
  ::ResetWorld();
  RACE beast;
  beast.name = "зверь";
  beast.hp = beast.hpmax = 30;
  beast.sila = 6;
  beast.mudrost = 6;
  races_mob[0] = beast;
  kol_races_mob = 1;
  NAP water;
  water.name_1 = "вода";
  water.number = 1;
  naps[1] = water;
}

long long LineRead() {
  long long lines = 0;
  std::string line;
  std::ifstream list("areas.lst");
  while (std::getline(list, line) && line != "~") {
    std::ifstream in("database/areas/" + line, std::ios::binary);
    std::string l;
    while (std::getline(in, l)) ++lines;
  }
  return lines;
}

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
double BestMs(F f, int runs) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    timespec t0{}, t1{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    f();
    clock_gettime(CLOCK_MONOTONIC, &t1);
    double ms = (t1.tv_sec - t0.tv_sec) * 1e3 + (t1.tv_nsec - t0.tv_nsec) / 1e6;
    if (ms < best) best = ms;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  Generate();
  fs::path old = fs::current_path();
  fs::current_path(g_dir);

  // Memory first, in a process that has loaded nothing yet.
  EmptyWorldWithTables();
  long long before = ResidentBytes();
  load_areas();
  long long after = ResidentBytes();
  std::printf(
      "world: %d areas, %d rooms, %d mob and %d object templates, %d mobs and %d objects placed\n",
      ar, kAreas * kRooms, kAreas * kMobTemplates, kAreas * kObjTemplates, mo, ob);
  std::printf("files: %.1f MB; resident growth after load: %.1f MB; ratio %.2f (goal <= 4)\n",
              g_file_bytes / 1e6, (after - before) / 1e6,
              static_cast<double>(after - before) / static_cast<double>(g_file_bytes));

  double load_ms = BestMs(
      [] {
        EmptyWorldWithTables();
        load_areas();
      },
      3);
  double read_ms = BestMs([] { benchmark::DoNotOptimize(LineRead()); }, 3);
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
