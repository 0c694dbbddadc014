// Communication: saying to the room, shouting to the area, praying to the
// immortals, speaking out of character to the whole game, and an immortal's
// answer to one player. None of them is gated, and the text keeps its case.
#pragma once

#include "commands/command_line.h"

void CommandSay(CommandLine& cmd);    // "сказ " text
void CommandShout(CommandLine& cmd);  // "крич " text
void CommandPray(CommandLine& cmd);   // "мол " text
void CommandOoc(CommandLine& cmd);    // "ооц " text
// "откл " name text: the first other player in the game whose name begins
// with the name (first letter made capital) hears the text; a name alone is
// its own text and must be typed in the name's exact case.
void CommandAnswer(CommandLine& cmd);
