#include "commands/immortal.h"

#include "foundation/player.h"
#include "mechanics/targets.h"
#include "store/game_save.h"

namespace {

// The same saves as any other shutdown: characters in the game, then the calendar.
void SaveAllAndStop() {
  SaveGameForShutdown();
  world.reboot = 0;
}

}  // namespace

void CommandReboot(CommandLine& cmd) {
  const std::string argument = CommandArgument(cmd.line);
  if (argument == "now") {
    SaveAllAndStop();
    return;
  }
  if (argument == "no") {
    world.reboot = -1;
    return;
  }
  const int hours = ReadNumber(argument);
  if (hours == 0) {
    SaveAllAndStop();
    return;
  }
  world.reboot = hours;
}
