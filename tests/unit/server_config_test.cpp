// server.ini: keys, values and defaults.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/player.h"
#include "server/config.h"

namespace {

// Parses the text as server.ini into a default World, so each test sees only the effect of its own
// lines.
World Read(const std::string& text) {
  World w;
  std::istringstream in(text);
  ReadServerIni(in, w);
  return w;
}

TEST(ServerIni, EmptyFileKeepsTheDefaults) {
  World w = Read("");
  EXPECT_EQ(w.reboot, -1);
  EXPECT_EQ(w.area_in_process, 0);
  EXPECT_EQ(w.time_area_process, 0);
  EXPECT_FALSE(w.auto_start_server);
  EXPECT_EQ(w.file_server_name, "server.out");
  EXPECT_EQ(w.sec_in_hour, 60);
  EXPECT_EQ(w.port, 4023);
}

// Only the exact value no gives -1; any other value is read as a leading integer after blanks, so
// "no " and "soon" give 0 and " 12x" gives 12.
TEST(ServerIni, RebootValues) {
  const struct {
    const char* line;
    int reboot;
  } cases[] = {
      {"reboot=no\n", -1}, {"reboot=3\n", 3},   {"reboot=no \n", 0},   {"reboot=soon\n", 0},
      {"reboot=0\n", 0},   {"reboot=-7\n", -7}, {"reboot= 12x\n", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.line).reboot, c.reboot) << c.line;
}

// Words are compared case-sensitively against the whole value, and a later line for the same key
// replaces an earlier one, but an unrecognised word such as maybe leaves auto_start_server as it
// was.
TEST(ServerIni, WordsMatchOnlyTheWholeValue) {
  EXPECT_EQ(Read("area_in_process=all\n").area_in_process, 1);
  EXPECT_EQ(Read("area_in_process=ALL\n").area_in_process, 0);
  EXPECT_EQ(Read("area_in_process=all\narea_in_process=player_only\n").area_in_process, 0);
  EXPECT_TRUE(Read("auto_start_server=yes\n").auto_start_server);
  EXPECT_TRUE(Read("auto_start_server=yes\nauto_start_server=maybe\n").auto_start_server);
  EXPECT_FALSE(Read("auto_start_server=yes\nauto_start_server=no\n").auto_start_server);
}

// A leading # makes a line ignored, and file_server_name keeps inner and trailing blanks exactly.
TEST(ServerIni, LastLineOfAKeyCountsAndPrefixedLinesAreIgnored) {
  World w = Read("port=5000\n#port=6000\nport=5001\nsec_in_hour=1\n");
  EXPECT_EQ(w.port, 5001);
  EXPECT_EQ(w.sec_in_hour, 1);
  EXPECT_EQ(Read("file_server_name=./run.sh --fast \n").file_server_name, "./run.sh --fast ");
}

// A line of 10000 bytes stops the reading, so later keys are lost; a line of 9999 bytes is skipped
// and reading goes on.
TEST(ServerIni, OverLongLineEndsTheReading) {
  std::string text = "port=5000\n" + std::string(10000, 'x') + "\nport=6000\n";
  EXPECT_EQ(Read(text).port, 5000);
  text = "port=5000\n" + std::string(9999, 'x') + "\nport=6000\n";
  EXPECT_EQ(Read(text).port, 6000);
}

}  // namespace
