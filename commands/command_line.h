// What a command handler is given; the family files need only this, so the
// table can include them without a cycle.
#pragma once

#include <string>

// The actor, the line as the table's tests see it (the first word, or from
// the marker row on the whole line, lower-cased) and the handled mark (0
// nothing matched, 1 a command matched, 2 "!" answered).
struct COMMAND_LINE {
  int slot = 0;
  std::string line;
  int handled = 0;
};

using CommandHandler = void (*)(COMMAND_LINE& cmd);
