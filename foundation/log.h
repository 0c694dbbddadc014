// The server's log: data/logs/game.log, appended to and closed at every call.
#pragma once

#include <string>

// Appends `text` unchanged (no time stamp, no line end) to the log and, when
// `echo` is set, writes the same bytes to the console.
void TypeString(std::string text, bool echo);

// `text` with every control byte (0x00-0x1F, 0x7F) written as \xNN, for log
// lines of input that has not been cleaned.
std::string EscapeControlBytes(const std::string& text);
