// Test support: an empty world, and a temporary working directory for the
// code that reads and writes files relative to it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "foundation/foundation.h"

namespace test_support {

// Every global table, count and counter back to its start value.
inline void ClearWorld() {
  mobs.clear();
  number_mobs.clear();
  areas.clear();
  number_areas.clear();
  objs.clear();
  number_objs.clear();
  races.clear();
  kol_races = 0;
  races_mob.clear();
  kol_races_mob = 0;
  naps.clear();
  number_naps.clear();
  kol_naps = 0;
  ar = ro = mo = ob = sc = 0;
  max_uid_mobs = 1;
  max_uid_objs = 1;
  ::area = ::room = 0;
  time_area_null = TIME_AREA();
  world = World();
  for (Player& p : players) p = Player();
}

// A fresh directory under /tmp made the working directory, with the given
// subdirectories; Leave() returns to the old one and removes it.
struct WorkDir {
  std::string dir;
  std::filesystem::path old;

  bool Enter(const char* prefix, std::initializer_list<const char*> subdirs) {
    std::string pattern = std::string("/tmp/") + prefix + "_XXXXXX";
    if (!mkdtemp(pattern.data())) return false;
    dir = pattern;
    old = std::filesystem::current_path();
    for (const char* sub : subdirs) std::filesystem::create_directories(dir + "/" + sub);
    std::filesystem::current_path(dir);
    return true;
  }
  void Leave() {
    if (dir.empty()) return;
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
    dir.clear();
  }
};

}  // namespace test_support
