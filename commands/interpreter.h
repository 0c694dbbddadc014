// The command interpreter of a slot in the game: one call per input line.
// The command words are one ordered table; each line is tested against every
// row in table order, and a row whose words match runs its gate and handler.
#pragma once

#include <string>
#include <vector>

#include "commands/command_line.h"
#include "commands/gate.h"

enum CommandForm {
  kFormPrefix = 0,     // every word ends with a blank; the line begins with it
  kFormWhole,          // the line equals a word
  kFormBoth,           // a whole word and a prefix word
  kFormLowerCaseLine,  // no command: from this row on the whole line is lower-cased
};

constexpr int kMaxCommandWords = 4;

// One row: its words (a word ending with a blank matches as a prefix, any
// other word as the whole line), the form, the key of TestStartCommand (kGateNone
// for no gate), immortals only, and the handler (nullptr in the marker row only).
struct Command {
  const char* words[kMaxCommandWords];
  CommandForm form;
  GateKey key;
  bool immortal;
  CommandHandler handler;
};

extern const Command commands_table[];
extern const int kol_commands_table;

// True when one of the row's words matches the line.
bool TestCommandWords(const Command& command, const std::string& line);

// The line as the first tests see it: when it holds a blank, its first word
// lower-cased and the rest as typed.
std::string PrepareCommandLine(const std::string& line);

// The rows (indexes into commands_table) that a prepared line matches for a
// player who is or is not immortal, walked as the interpreter walks them.
std::vector<int> MatchingCommands(const std::string& prepared_line, bool immortal);

// Handles one line of a slot in the game (KOI8-R, blanks normalised).
void HandleInput_status_3(int slot, std::string line);
