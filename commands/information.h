// Information: the prompt template (set and shown), the character sheet,
// the who list and the time of the player's area.
#pragma once

#include "commands/command_line.h"

// "промт " T: T, as typed, becomes the prompt template.
void CommandSetPromt(COMMAND_LINE& cmd);
void CommandShowPromt(COMMAND_LINE& cmd);  // "промт"
void CommandScore(COMMAND_LINE& cmd);      // "счет"
void CommandWho(COMMAND_LINE& cmd);        // "кто"
void CommandTime(COMMAND_LINE& cmd);       // "время"
