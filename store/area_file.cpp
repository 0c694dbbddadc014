#include "store/area_file.h"

#include <fstream>

#include "foundation/log.h"
#include "foundation/player.h"
#include "foundation/world.h"
#include "store/area_reader.h"

namespace {

constexpr std::size_t kAreaLineLimit = 9999;
constexpr std::size_t kListLineLimit = 999;

// An area whose "#AREA" line has been taken from an earlier file.
bool AreaLoaded(int number) {
  const AREA* a = FindArea(number);
  return a && a->number == number;
}

// The "#AREA" line of a file: makes its number the current area, or tells
// why the file is not loaded (false).
bool TakeAreaHeader(AreaReader& r) {
  int number = NumberAt(r, 6);
  if (number <= 0) {
    Complain(r, "area number " + std::to_string(number) + " is not above 0: file not loaded");
    return false;
  }
  if (AreaLoaded(number)) {
    Complain(r, "area " + std::to_string(number) + " is already loaded: file not loaded");
    return false;
  }
  r.area = number;
  AREA& a = areas[number];
  a.number = number;
  number_areas[ar] = number;
  ReadAreaBlock(r, &a);
  return true;
}

// A "#ROOM", "#MOB" or "#OBJ" block before the "#AREA" line belongs to no
// area: it is skipped (false).
bool InsideArea(AreaReader& r, bool prefix_end) {
  if (r.area >= 0) return true;
  Complain(r, "block before the \"#AREA\" line ignored");
  SkipBlock(r, prefix_end);
  return false;
}

// How many lines of the text start with `head`: about how many such blocks
// the file holds.
std::size_t LinesStartingWith(std::string_view text, std::string_view head) {
  std::size_t count = StartsWith(text, head) ? 1 : 0;
  for (std::size_t at = text.find(head); at != std::string_view::npos;
       at = text.find(head, at + head.size()))
    if (at > 0 && text[at - 1] == '\n') ++count;
  return count;
}

// An area file's text, read whole.
void LoadAreaText(std::string_view text, const std::string& file) {
  AreaReader r = OpenAreaReader(text, file, kAreaLineLimit);
  ro = 0;
  bool had_area = false;
  while (ReadLine(r)) {
    const std::string_view line = r.line;
    if (StartsWith(line, "#ARE")) {
      if (had_area) {
        Complain(r, "second \"#AREA\" block ignored: a file holds one area");
        ReadAreaBlock(r, nullptr);
        continue;
      }
      if (!TakeAreaHeader(r)) return;
      had_area = true;
      areas[r.area].rooms.reserve(LinesStartingWith(text, "#ROOM"));
    } else if (StartsWith(line, "#ROOM")) {
      if (InsideArea(r, true)) ReadRoomBlock(r, NumberAt(r, 6));
    } else if (StartsWith(line, "#MOB")) {
      if (InsideArea(r, false)) ReadMobBlock(r, NumberAt(r, 5));
    } else if (StartsWith(line, "#OBJ")) {
      if (InsideArea(r, false)) ReadObjBlock(r, r.area, NumberAt(r, 5));
    } else if (StartsWith(line, "#SCRIPT")) {
      ++sc;
    }
  }
  if (r.area > 0) {
    areas[r.area].kol_rooms = ro + 1;
  } else {
    LogDataProblem(file, 0, "no \"#AREA\" line: nothing loaded");
  }
}

}  // namespace

void LoadAreaStream(std::istream& in, const std::string& file) { LoadAreaText(ReadAll(in), file); }

void load_are(const std::string& path) {
  // Kept from file to file: the world's files share one buffer.
  static std::string buffer;
  std::string_view text;
  if (!ReadFileInto(path, buffer, text)) {
    // A name from areas.lst may hold a carriage return (a CR LF list): show it.
    LogDataProblem(EscapeControlBytes(path), 0, "cannot be read: no area loaded from it");
    return;
  }
  LoadAreaText(text, path);
}

void load_areas() {
  std::ifstream in("areas.lst", std::ios::binary);
  if (!in) {
    LogDataProblem("areas.lst", 0, "cannot be read: no area loaded");
    return;
  }
  DataLines lines;
  lines.in = &in;
  lines.file = "areas.lst";
  lines.limit = kListLineLimit;
  std::string line;
  while (NextLine(lines, line)) {
    if (line == "~") break;
    load_are("database/areas/" + line);
    ++ar;
  }
}

void ReadObjBlocks(std::istream& in, const std::string& file, int area_number) {
  const std::string text = ReadAll(in);
  AreaReader r = OpenAreaReader(text, file, kAreaLineLimit);
  r.area = area_number;
  while (ReadLine(r)) {
    if (StartsWith(r.line, "#OBJ")) ReadObjBlock(r, area_number, NumberAt(r, 5));
  }
}
