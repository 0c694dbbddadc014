// The shop commands: a shopkeeper's goods shown, and a ware bought from him.
#pragma once

#include "commands/command_line.h"

void CommandList(CommandLine& cmd);  // "спис " shopkeeper
void CommandBuy(CommandLine& cmd);   // "купить " shopkeeper ware
