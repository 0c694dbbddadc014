// Wearing and taking off: one carried object by [N.]name or all of them put
// on, one worn object or all taken off.
#pragma once

#include "commands/command_line.h"

void CommandWear(CommandLine& cmd);    // "одеть " object
void CommandRemove(CommandLine& cmd);  // "снять " object
