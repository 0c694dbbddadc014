// Moving things: taking from the floor or out of a container, putting into a
// container and dropping onto the floor, one object by [N.]name or all.
#pragma once

#include "commands/command_line.h"

void CommandTake(CommandLine& cmd);  // "взять " object [container]
void CommandPut(CommandLine& cmd);   // "положить " object container
void CommandDrop(CommandLine& cmd);  // "выкинуть " object
