// Shared setup of the table, calendar and mob tests: an empty world and a
// temporary working directory with data/logs/ and database/, so that files
// can be written and log lines read back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/foundation.h"
#include "support/work_dir.h"

namespace tables_test {

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    ASSERT_TRUE(work_.Enter("velmora_tables", {"data/logs", "database"}));
  }
  void TearDown() override {
    work_.Leave();
    ResetWorld();
  }

  static void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::string Log() { return Read("data/logs/game.log"); }

  test_support::WorkDir work_;
};

}  // namespace tables_test
