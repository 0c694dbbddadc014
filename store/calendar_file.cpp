/*
 * Reads and writes the two calendar files with the area-file line reader, reading each whole and
 * walking it line by line. The names file holds sections that each begin with a line such as
 * "#DAYS" and run to a "break;" line, with one name per line. The time file has one "key value"
 * line for each field of kTimeKeys, and WorldTimeText writes them back in that same order.
 */
#include "store/calendar_file.h"

#include <fstream>

#include "foundation/lists.h"
#include "foundation/player.h"
#include "store/area_reader.h"
#include "store/atomic_file.h"

namespace {

const char* const kNamesFile = "database/list_time_world.bd";
const char* const kWorldTimeFile = "database/time_now_world_null.bd";

constexpr std::size_t kCalendarLineLimit = 9999;

struct Section {
  const char* word;
  List<std::string> STRING_TIMES::*names;
  int STRING_TIMES::*count;
};

const Section kSections[] = {
    {"#DAYS", &STRING_TIMES::days, &STRING_TIMES::kol_days},
    {"#MONS", &STRING_TIMES::mons, &STRING_TIMES::kol_mons},
    {"#YEARS", &STRING_TIMES::years, &STRING_TIMES::kol_years},
    {"#YEAR100S", &STRING_TIMES::year100s, &STRING_TIMES::kol_year100s},
    {"#YEAR1000S", &STRING_TIMES::year1000s, &STRING_TIMES::kol_year1000s},
    {"#WEEKS", &STRING_TIMES::weeks, &STRING_TIMES::kol_weeks},
};

// In the order they are written.
const FieldKey<TIME_AREA> kTimeKeys[] = {
    {"hour ", &TIME_AREA::hour},       {"day ", &TIME_AREA::day},
    {"week ", &TIME_AREA::week},       {"day_week ", &TIME_AREA::day_week},
    {"mon ", &TIME_AREA::mon},         {"year ", &TIME_AREA::year},
    {"year100 ", &TIME_AREA::year100}, {"year1000 ", &TIME_AREA::year1000},
};

}  // namespace

void ReadListTimeWorld(std::istream& in, const std::string& file, STRING_TIMES& names) {
  const std::string text = ReadAll(in);
  AreaReader r = OpenAreaReader(text, file, kCalendarLineLimit);
  while (ReadLine(r)) {
    for (const Section& s : kSections) {
      // A section word must fill the whole line; other lines outside a section are passed over.
      if (r.line != s.word) continue;
      // A section that stands twice replaces its earlier names.
      List<std::string>& list = names.*(s.names);
      int& count = names.*(s.count);
      // Resetting the count makes the section's lines replace its earlier names.
      count = 0;
      ReadBlockLines(r, "break;", std::string("section ") + s.word + " (no \"break;\")",
                     [&] { ListAppend(list, count, std::string(r.line)); });
      break;
    }
  }
}

void ReadWorldTime(std::istream& in, const std::string& file, TIME_AREA& t) {
  const std::string text = ReadAll(in);
  // Lines without a known key are passed over, and a key that stands twice keeps its last value.
  AreaReader r = OpenAreaReader(text, file, kCalendarLineLimit);
  while (ReadLine(r)) ApplyFieldKey(r, t, kTimeKeys);
}

std::string WorldTimeText(const TIME_AREA& t) {
  std::string text;
  for (const FieldKey<TIME_AREA>& k : kTimeKeys) {
    text += k.key;
    // Every key of kTimeKeys is an int field, so only k.number is read; an hour of 5 is written as
    // "hour 5".
    text += std::to_string(t.*(k.number));
    text += "\n";
  }
  return text;
}

void load_list_time_world() {
  std::ifstream in(kNamesFile, std::ios::binary);
  // A file that cannot be opened leaves the names untouched and writes no log line.
  if (in.is_open()) ReadListTimeWorld(in, kNamesFile, world.string_times);
}

void load_world_time_now_null() {
  std::ifstream in(kWorldTimeFile, std::ios::binary);
  if (in.is_open()) ReadWorldTime(in, kWorldTimeFile, time_area_null);
}

// The result of WriteFileAtomic is dropped; a failure is only logged there.
void SaveWorldTimeNull() { WriteFileAtomic(kWorldTimeFile, WorldTimeText(time_area_null), 0644); }
