// The large generated world the benchmarks share: areas of 100 rooms (a 10 x 10
// grid), 20 mob and 25 object templates each, a mob in every fifth room and an
// object in every fourth, written to a temporary folder.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/player.h"
#include "foundation/world.h"
#include "store/area_file.h"
#include "support/work_dir.h"

namespace bench_world {

namespace fs = std::filesystem;

constexpr int kAreas = 200;        // the world of the goals
constexpr int kRooms = 100;        // per area, a 10 x 10 grid
constexpr int kMobTemplates = 20;  // per area: 4,000 in all
constexpr int kObjTemplates = 25;  // per area: 5,000 in all

inline std::string AreaText(int a) {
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

// Writes a world of `areas` areas; returns its folder, and its files' bytes in `bytes`.
inline std::string Generate(int areas, long long& bytes) {
  const std::string g_dir =
      test_support::MakeTempDir("velmora_bench", {"database/areas", "data/logs"});
  if (g_dir.empty()) abort();
  bytes = 0;
  std::ofstream list(g_dir + "/areas.lst");
  for (int a = 1; a <= areas; ++a) {
    std::string name = "area" + std::to_string(a) + ".are";
    std::string text = AreaText(a);
    bytes += static_cast<long long>(text.size());
    std::ofstream(g_dir + "/database/areas/" + name, std::ios::binary) << text;
    list << name << "\n";
  }
  list << "~\n";
  return g_dir;
}

// The reset frees the previous world, but malloc sorts most small freed chunks
// only at its next large request, which would otherwise be the next load's
// first step. The server loads its world once, into a fresh heap: that sorting
// is the reset's work, so it is done here.
inline void FinishFrees() {
  void* volatile chunk = malloc(4096);
  free(chunk);
}

// An empty world with the mob race and the liquid that the generated areas use.
inline void EmptyWorldWithTables() {
  ::ResetWorld();
  FinishFrees();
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

inline long long LineRead() {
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

}  // namespace bench_world
