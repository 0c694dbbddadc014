// How a line taken from a slot's input is made ready for its handler, and the
// form older servers gave the same line. Shared by the input road and the
// login, below both.
#pragma once

#include <string>

// A taken line, already converted to KOI8-R, made ready for the handler of
// `status`: control bytes other than TAB removed (not in the code-page menu),
// blanks normalised.
std::string PrepareLine(int status, std::string line);

// The line that handle_line is handling for the slot as older servers passed
// it on: every 0xFF that the telnet decoder collapsed doubled again, and Ё and
// ё not converted from the client's code page; blanks normalised and control
// bytes removed like the line itself. "" outside handle_line. Login tries it
// to find characters that were stored in that form.
std::string OldFormOfLine(int slot);
