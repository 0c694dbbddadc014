// The shared state and helpers of the area-file reader, used by its block
// readers (areas and rooms, mob templates, object templates).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/world.h"
#include "store/parse.h"

struct AreaReader {
  DataLines lines;
  std::string_view text;  // the whole file; its owner outlives the reader
  std::size_t next = 0;   // where the next line begins in text
  std::string_view line;  // the line last read, a view into text
  bool at_end = false;    // the end of the file has been reached
  int area = -1;          // current area number; -1 while no "#AREA" line was taken
  int room = 0;           // current room number
  int direction = 0;      // direction of the last exit line
  bool cr_noted = false;
};

// A reader on the text of a file (areas, tables, calendars), read whole
// beforehand; `file` names it in the log lines, `limit` is the most
// characters kept of one line.
AreaReader OpenAreaReader(std::string_view text, const std::string& file, std::size_t limit);

// Reads the next line into r.line; false (and at_end) at the end of the file.
// Notes once per file that its lines end with a carriage return, which keeps
// lists and "#MOB"/"#OBJ" blocks from ending.
bool ReadLine(AreaReader& r);

// Writes a log line about the current line of the file.
void Complain(const AreaReader& r, std::string_view what);

// A number of the current line from `column` (0 when the line is shorter);
// a value beyond the int range saturates and is logged.
int NumberAt(AreaReader& r, std::size_t column);
long long WideNumberAt(AreaReader& r, std::size_t column);
int NumberOf(AreaReader& r, std::string_view text);

// The current line's text from `column`, untrimmed ("" when shorter).
std::string_view TextFrom(const AreaReader& r, std::size_t column);

// Reads lines up to one exactly "~" (or the end of the file) into list from
// index 0; the count becomes the number of lines when there was at least one.
// `what` names the list in the log line about a missing "~".
void ReadTextList(AreaReader& r, List<SharedText>& list, int& count, std::string_view what);
void ReadNumberList(AreaReader& r, List<int>& list, int& count, std::string_view what);

// A door word ("open" 1, "close" 2, "lock" 3); any other word keeps `old`
// and is logged.
int DoorWord(AreaReader& r, std::string_view word, int old);

// Logs that the end of the file came inside `what` (its end line missing).
void NoteOpenAtEnd(AreaReader& r, std::string_view what);

// Reads lines up to one exactly `end` (or the end of the file, logged as the
// end coming inside `what`), handing each other line to `line`.
template <class LineFn>
void ReadBlockLines(AreaReader& r, std::string_view end, std::string_view what, LineFn line) {
  while (ReadLine(r)) {
    if (r.line == end) return;
    line();
  }
  NoteOpenAtEnd(r, what);
}

// Applies the key of the table that the current line begins with; false when
// none does.
template <class T, std::size_t N>
bool ApplyFieldKey(AreaReader& r, T& record, const FieldKey<T> (&keys)[N]) {
  const FieldKey<T>* k = FindFieldKey(r.line, keys);
  if (k == nullptr) return false;
  if (k->number)
    record.*(k->number) = NumberAt(r, k->key.size());
  else if (k->wide)
    record.*(k->wide) = WideNumberAt(r, k->key.size());
  else if (k->shared)
    record.*(k->shared) = TextAt(r.line, k->key.size());
  else
    record.*(k->text) = TextFrom(r, k->key.size());
  return true;
}

// The block readers. Each starts after its header line and returns after its
// end line or at the end of the file.
void ReadAreaBlock(AreaReader& r, AREA* target);  // nullptr: lines skipped
void ReadRoomBlock(AreaReader& r, int room_number);
void ReadMobBlock(AreaReader& r, int number);
void ReadObjBlock(AreaReader& r, int area_number, int number);

// Skips the lines of a block up to its end line: one exactly "break;", or,
// with `prefix_end`, one that begins with it.
void SkipBlock(AreaReader& r, bool prefix_end);
