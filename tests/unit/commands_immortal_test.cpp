// The immortals' "reboot " command and the shutdown counter.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "commands/immortal.h"
#include "foundation/foundation.h"

namespace {

struct RebootCase {
  const char* line;
  int reboot;
};

TEST(CommandsImmortal, RebootSetsTheCounter) {
  // "now", 0 and a word that is no number save the calendar: do it in a
  // directory of its own.
  char dir[] = "/tmp/velmora_reboot_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  char old_dir[4096];
  ASSERT_NE(getcwd(old_dir, sizeof old_dir), nullptr);
  ASSERT_EQ(chdir(dir), 0);

  const RebootCase cases[] = {
      {"reboot no", -1}, {"reboot 3", 3}, {"reboot -2", -2},  {"reboot 99999999999", 2147483647},
      {"reboot now", 0}, {"reboot 0", 0}, {"reboot soon", 0}, {"reboot NO", 0},
  };
  for (const RebootCase& c : cases) {
    world.reboot = 7;
    COMMAND_LINE cmd;
    cmd.line = c.line;
    CommandReboot(cmd);
    EXPECT_EQ(world.reboot, c.reboot) << c.line;
  }
  world.reboot = -1;
  ASSERT_EQ(chdir(old_dir), 0);
  std::string cleanup = std::string("rm -rf ") + dir;
  ASSERT_EQ(system(cleanup.c_str()), 0);
}

}  // namespace
