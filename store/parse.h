// Number and line reading shared by every reader of the data files.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "foundation/shared_text.h"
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

// The same on a text held in memory: the line from `next` is cut out of
// `text` without a copy (a view into it) and `next` moves past its line feed.
bool NextLineIn(DataLines& lines, std::string_view text, std::size_t& next, std::string_view& line);

// The rest of a stream, for the readers that cut their lines from memory.
std::string ReadAll(std::istream& in);

// A whole file into `buffer`, which only grows and so serves file after file;
// `text` views the file's bytes in it. False when the file cannot be opened.
// A read error ends the text where it came, as it ends a line-by-line read.
bool ReadFileInto(const std::string& path, std::string& buffer, std::string_view& text);

// One row of a record's key table, the one kind every reader of keyed lines
// uses: the key (one word and its trailing blank, as the files write it) and
// the field it fills, a number, a 64-bit number, a text or a world text.
template <class T>
struct FieldKey {
  std::string_view key;
  int T::*number = nullptr;
  long long T::*wide = nullptr;
  std::string T::*text = nullptr;
  SharedText T::*shared = nullptr;  // a world text
  constexpr FieldKey(std::string_view k, int T::*n) : key(k), number(n) {}
  constexpr FieldKey(std::string_view k, long long T::*w) : key(k), wide(w) {}
  constexpr FieldKey(std::string_view k, std::string T::*t) : key(k), text(t) {}
  constexpr FieldKey(std::string_view k, SharedText T::*t) : key(k), shared(t) {}
};

// The key of the table that `line` begins with, nullptr when none. A key ends
// at its only blank, so only the key that is the line's first word and its
// blank can match.
template <class T, std::size_t N>
const FieldKey<T>* FindFieldKey(std::string_view line, const FieldKey<T> (&keys)[N]) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return nullptr;
  const std::string_view word = line.substr(0, blank + 1);
  // The length and the first letter part most keys before any byte compare.
  for (const FieldKey<T>& k : keys)
    if (k.key.size() == word.size() && k.key[0] == word[0] && k.key == word) return &k;
  return nullptr;
}

// Writes "<file>:<line>: <what>\n" to the log (console echo off).
void LogDataProblem(const DataLines& lines, std::string_view what);
void LogDataProblem(std::string_view file, int line, std::string_view what);
