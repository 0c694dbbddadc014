// Immortal commands.
#pragma once

#include "commands/interpreter.h"

// "reboot " A: "now" (or 0, or no number) saves every registered character
// and the world calendar and stops the server; "no" cancels a scheduled
// shutdown; a number schedules it that many game hours ahead.
void CommandReboot(COMMAND_LINE& cmd);
