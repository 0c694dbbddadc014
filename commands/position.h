// Position commands: lying down, sitting down (on the floor or on furniture
// in the room) and standing up.
#pragma once

#include "commands/command_line.h"

void CommandSleep(CommandLine& cmd);  // "спать", "спать " name
void CommandSit(CommandLine& cmd);    // "сесть", "сесть " name
void CommandStand(CommandLine& cmd);  // "встать"
