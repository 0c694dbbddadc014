// Number and line reading shared by every reader of the data files.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "foundation/text.h"

// The line source of one data file: counts lines for the messages and cuts
// over-long lines.
struct DataLines {
  std::istream* in = nullptr;
  std::string file;          // the file's name, for the log lines
  std::size_t limit = 9999;  // characters kept of one line
  int number = 0;            // number of the line last read, from 1
};

// Reads the next line (up to a line feed; a carriage return stays part of the
// line). False at the end of the file when nothing was read. A line longer
// than `limit` keeps its first `limit` characters, the rest of it is skipped,
// and a log line names the file and the line number.
bool NextLine(DataLines& lines, std::string& line);

// Writes "<file>:<line>: <what>\n" to the log (console echo off).
void LogDataProblem(const DataLines& lines, std::string_view what);
void LogDataProblem(std::string_view file, int line, std::string_view what);
