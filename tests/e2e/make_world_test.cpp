// scripts/make-world.sh lays the sample world out in KOI8-R as the server
// reads it; a later call refreshes the world files and keeps the operator's
// server.ini, the saved calendar and the saved characters.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/read_file.h"
#include "support/sample_world.h"
#include "support/work_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;

// The file is opened in binary mode and truncated, so the text lands byte for byte. The stream is
// a temporary, so the file is flushed and closed before the next statement.
void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

int MakeWorld(const fs::path& dest) {
  // Each path is wrapped in single quotes so that a space in the source or scratch directory stays
  // part of one shell argument.
  const std::string command = std::string("'") + VELMORA_SOURCE_DIR + "/scripts/make-world.sh' '" +
                              VELMORA_SOURCE_DIR + "/world' '" + dest.string() + "'";
  // std::system returns the shell's wait status, so 0 means the script exited with status 0.
  return std::system(command.c_str());
}

TEST(MakeWorld, ASecondCallRefreshesTheWorldAndKeepsSettingsCalendarAndSaves) {
  const test_support::ScratchDir scratch("velmora_make_world");
  ASSERT_FALSE(scratch.path.empty());
  const fs::path dest = scratch.path;
  ASSERT_EQ(MakeWorld(dest), 0);
  const std::map<std::string, std::string> sample = e2e::SampleWorld();
  // Every sample file must match the KOI8-R contents byte for byte, and the failure message names
  // the relative path.
  for (const auto& [rel, text] : sample) EXPECT_EQ(ReadFile(dest / rel), text) << rel;
  for (const char* dir : {"data/logs", "database/players", "database/objs"})
    EXPECT_TRUE(fs::is_directory(dest / dir)) << dir;

  // The operator's settings, a calendar and one saved character are written between the two calls,
  // and one world file is emptied.
  const std::string ini = "port=4123\nsec_in_hour=5\n";
  const std::string calendar = "hour 3\nday 9\n";
  Write(dest / "server.ini", ini);
  Write(dest / "database/time_now_world_null.bd", calendar);
  Write(dest / "database/players/anton", "#PLAYER\n");
  Write(dest / "database/objs/anton", "#AREA 0\n");
  // races.bd belongs to the world, so the second call must restore it from the sample rather than
  // keep the emptied copy.
  Write(dest / "database/races.bd", "");
  ASSERT_EQ(MakeWorld(dest), 0);
  EXPECT_EQ(ReadFile(dest / "server.ini"), ini);
  EXPECT_EQ(ReadFile(dest / "database/time_now_world_null.bd"), calendar);
  EXPECT_EQ(ReadFile(dest / "database/players/anton"), "#PLAYER\n");
  EXPECT_EQ(ReadFile(dest / "database/objs/anton"), "#AREA 0\n");
  EXPECT_EQ(ReadFile(dest / "database/races.bd"), sample.at("database/races.bd"));
}

}  // namespace
