// Shared setup of the area-reader tests: the one reset, a temporary working
// directory with data/logs/ (so log lines can be read back) and inline text.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/world.h"
#include "store/area_file.h"
#include "support/fresh_test.h"
#include "support/read_file.h"
#include "support/work_dir.h"

namespace area_test {

class AreaTest : public test_support::FreshTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work_.Enter("velmora_area", {"data/logs", "database/areas"}));
  }
  void TearDown() override { work_.Leave(); }

  // Reads `text` as an area file at the next load index.
  void Load(const std::string& text, const std::string& file = "test.are") {
    std::istringstream in(text);
    LoadAreaStream(in, file);
    ++ar;
  }
  // The template of one "#MOB 7" or "#OBJ 7" block of `lines`, each call
  // read as a file of its own area (3, 4, ...).
  const MOB& Mob(const std::string& lines) { return areas[LoadBlock("#MOB 7\n" + lines)].mobs[0]; }
  const OBJ& Obj(const std::string& lines) { return areas[LoadBlock("#OBJ 7\n" + lines)].objs[0]; }

  void Write(const std::string& rel, const std::string& text) {
    std::ofstream(rel, std::ios::binary) << text;
  }
  static std::string Log() { return test_support::ReadFile("data/logs/game.log"); }

  test_support::WorkDir work_;

 private:
  int LoadBlock(const std::string& block) {
    const int n = next_area_++;
    Load("#AREA " + std::to_string(n) + "\nbreak;\n" + block + "break;\n");
    return n;
  }
  int next_area_ = 3;
};

}  // namespace area_test
