// Eating and drinking, pouring and filling: the food eaten here, the vessels
// found here and handed to the liquid rules.
#pragma once

#include "commands/command_line.h"

void CommandEat(COMMAND_LINE& cmd);    // "есть " food
void CommandDrink(COMMAND_LINE& cmd);  // "пить " vessel
void CommandPour(COMMAND_LINE& cmd);   // "вылить " vessel "наружу" | vessel
void CommandFill(COMMAND_LINE& cmd);   // "наполнить " vessel source
