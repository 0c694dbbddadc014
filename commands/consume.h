// Eating and drinking, pouring and filling: the food eaten here, the vessels
// found here and handed to the liquid rules.
#pragma once

#include "commands/command_line.h"

void CommandEat(CommandLine& cmd);    // "есть " food
void CommandDrink(CommandLine& cmd);  // "пить " vessel
void CommandPour(CommandLine& cmd);   // "вылить " vessel "наружу" | vessel
void CommandFill(CommandLine& cmd);   // "наполнить " vessel source
