// Position commands: lying down, sitting down (on the floor or on furniture
// in the room) and standing up.
#pragma once

#include "commands/command_line.h"

void CommandSleep(COMMAND_LINE& cmd);  // "спать", "спать " name
void CommandSit(COMMAND_LINE& cmd);    // "сесть", "сесть " name
void CommandStand(COMMAND_LINE& cmd);  // "встать"
