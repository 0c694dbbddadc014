// The shop commands: a shopkeeper's goods shown, and a ware bought from him.
#pragma once

#include "commands/command_line.h"

void CommandList(COMMAND_LINE& cmd);  // "спис " shopkeeper
void CommandBuy(COMMAND_LINE& cmd);   // "купить " shopkeeper ware
