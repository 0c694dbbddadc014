/*
 * Implements the line cursor that the block readers share. OpenAreaReader sets up a reader on text
 * read whole beforehand, ReadLine advances it one line at a time through NextLineIn, and the
 * number helpers parse from the current line, logging a saturated value through Complain.
 * ReadTextList and ReadNumberList fill lists from index 0 up to a "~" line, and SkipBlock passes
 * over a block's lines. Every helper reads r.line, so it sees the line that the last ReadLine call
 * left.
 */
#include "store/area_reader.h"

AreaReader OpenAreaReader(std::string_view text, const std::string& file, std::size_t limit) {
  AreaReader r;
  r.text = text;
  r.lines.file = file;
  r.lines.limit = limit;
  return r;
}

bool ReadLine(AreaReader& r) {
  // Once at_end is set, later calls return false without asking NextLineIn again, and r.line is
  // emptied so no caller keeps reading the last line.
  if (r.at_end || !NextLineIn(r.lines, r.text, r.next, r.line)) {
    r.at_end = true;
    r.line = {};
    return false;
  }
  // cr_noted limits the carriage-return note to one per reader, however many lines carry one.
  if (!r.cr_noted && !r.line.empty() && r.line.back() == '\r') {
    r.cr_noted = true;
    Complain(r, "line ends with a carriage return: no such line equals \"~\" or \"break;\"");
  }
  return true;
}

void Complain(const AreaReader& r, std::string_view what) { LogDataProblem(r.lines, what); }

namespace {

void NoteSaturated(AreaReader& r, bool saturated) {
  if (saturated) Complain(r, "number out of range, limited");
}

}  // namespace

int NumberAt(AreaReader& r, std::size_t column) {
  bool saturated = false;
  int value = ParseIntAt(r.line, column, &saturated);
  NoteSaturated(r, saturated);
  return value;
}

long long WideNumberAt(AreaReader& r, std::size_t column) {
  bool saturated = false;
  long long value = ParseLong(TextAt(r.line, column), &saturated);
  NoteSaturated(r, saturated);
  return value;
}

int NumberOf(AreaReader& r, std::string_view text) {
  bool saturated = false;
  int value = ParseInt(text, &saturated);
  NoteSaturated(r, saturated);
  return value;
}

std::string_view TextFrom(const AreaReader& r, std::size_t column) {
  return TextAt(r.line, column);
}

void NoteOpenAtEnd(AreaReader& r, std::string_view what) {
  std::string text = "end of file inside ";
  text += what;
  Complain(r, text);
}

void ReadTextList(AreaReader& r, List<SharedText>& list, int& count, std::string_view what) {
  int n = 0;
  ReadBlockLines(r, "~", what, [&] { list.Write(n++) = r.line; });
  // A list with no lines leaves count as it was instead of setting it to 0.
  if (n > 0) count = n;
}

void ReadNumberList(AreaReader& r, List<int>& list, int& count, std::string_view what) {
  int n = 0;
  ReadBlockLines(r, "~", what, [&] { list.Write(n++) = NumberOf(r, r.line); });
  if (n > 0) count = n;
}

int DoorWord(AreaReader& r, std::string_view word, int old) {
  if (word == "open") return 1;
  if (word == "close") return 2;
  if (word == "lock") return 3;
  Complain(r, "unknown door word, door left as it was");
  return old;
}

void SkipBlock(AreaReader& r, bool prefix_end) {
  while (ReadLine(r)) {
    // With prefix_end a line such as "break; x" also ends the block; without it only the exact
    // "break;" does.
    if (prefix_end ? StartsWith(r.line, "break;") : r.line == "break;") return;
  }
}
