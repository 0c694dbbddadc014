// Shared setup of the area-reader tests: a fresh world, a temporary working
// directory with data/logs/ (so log lines can be read back) and inline text.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/foundation.h"
#include "store/area_file.h"

namespace area_test {

inline void ResetWorld() {
  mobs.clear();
  number_mobs.clear();
  areas.clear();
  number_areas.clear();
  objs.clear();
  number_objs.clear();
  races_mob.clear();
  kol_races_mob = 0;
  naps.clear();
  number_naps.clear();
  kol_naps = 0;
  ar = ro = mo = ob = sc = 0;
  max_uid_mobs = 1;
  max_uid_objs = 1;
}

class AreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    char pattern[] = "/tmp/velmora_area_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    old_ = std::filesystem::current_path();
    std::filesystem::create_directories(dir_ + "/data/logs");
    std::filesystem::create_directories(dir_ + "/database/areas");
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    ResetWorld();
  }

  // Reads `text` as an area file at the next load index.
  void Load(const std::string& text, const std::string& file = "test.are") {
    std::istringstream in(text);
    LoadAreaStream(in, file);
    ++ar;
  }
  void Write(const std::string& rel, const std::string& text) {
    std::ofstream(rel, std::ios::binary) << text;
  }
  std::string Log() {
    std::ifstream in("data/logs/game.log", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string dir_;
  std::filesystem::path old_;
};

}  // namespace area_test
