// Information: the prompt template (set and shown), the character sheet,
// the who list and the time of the player's area.
#pragma once

#include "commands/command_line.h"

// "промт " T: T, as typed, becomes the prompt template.
void CommandSetPromt(CommandLine& cmd);
void CommandShowPromt(CommandLine& cmd);  // "промт"
void CommandScore(CommandLine& cmd);      // "счет"
void CommandWho(CommandLine& cmd);        // "кто"
void CommandTime(CommandLine& cmd);       // "время"
