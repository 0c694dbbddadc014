// Shared setup of the table, calendar and mob tests: the one reset and a
// temporary working directory with data/logs/ and database/, so that files
// can be written and log lines read back.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/fresh_test.h"
#include "support/read_file.h"
#include "support/work_dir.h"

namespace tables_test {

class WorldTest : public test_support::FreshTest {
 protected:
  void SetUp() override { ASSERT_TRUE(work_.Enter("velmora_tables", {"data/logs", "database"})); }
  void TearDown() override { work_.Leave(); }

  static void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::string& path) { return test_support::ReadFile(path); }
  static std::string Log() { return Read("data/logs/game.log"); }

  test_support::WorkDir work_;
};

}  // namespace tables_test
