#include "commands/immortal.h"

#include "commands/targets.h"
#include "foundation/foundation.h"
#include "store/calendar_file.h"
#include "store/player_file.h"

namespace {

void SaveAllAndStop() {
    for (int slot = 0; slot < MAX_PLAYERS; ++slot)
        if (players[slot].reg == 1) SavePlayer(slot);
    SaveWorldTimeNull();
    world.reboot = 0;
}

}  // namespace

void CommandReboot(COMMAND_LINE& cmd) {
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
