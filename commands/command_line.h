// What a command handler is given; the family files need only this, so the
// table can include them without a cycle.
#pragma once

#include <string>

// What became of a line: nothing matched it, a command matched, or "!"
// answered it (with its own prompt).
enum class Handled { kNothing, kMatched, kAnswered };

// The actor, the line as the table's tests see it (the first word, or from
// the marker row on the whole line, lower-cased) and the handled mark.
struct CommandLine {
  int slot = 0;
  std::string line;
  Handled handled = Handled::kNothing;
};

using CommandHandler = void (*)(CommandLine& cmd);
