// Movement in the six directions, within an area and across areas.
#pragma once

#include "commands/command_line.h"

// Takes the character through the exit of his current room in that direction
// (the gate of the command, position and fight, has already admitted him).
void GoPlayer(int slot, int direction);

// The six direction commands: one row of the table per DIRECTION.
template <int Direction>
void CommandGo(CommandLine& cmd) {
  GoPlayer(cmd.slot, Direction);
}
