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
#include "support/work_dir.h"

namespace area_test {

class AreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    ASSERT_TRUE(work_.Enter("velmora_area", {"data/logs", "database/areas"}));
  }
  void TearDown() override {
    work_.Leave();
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

  test_support::WorkDir work_;
};

}  // namespace area_test
