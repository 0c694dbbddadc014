/*
 * Reads the liquid table and the two race tables from their text files into the global tables.
 * Each reader takes the whole stream as one string, walks it with an AreaReader that allows lines
 * of at most 999 characters, and starts a record at each "#RACE " or "#NAP " line. A record's keys
 * are applied until a "break;" line or the end of the text. Race records go in at index `count`,
 * which then increases, so a second read appends. Both race files share one reader and one key
 * table; a flag picks the extra keys and whether "desk" blocks are read.
 */
#include "store/tables.h"

#include <fstream>

#include "foundation/world.h"
#include "store/area_reader.h"

namespace {

// A line holds at most 999 characters in these files.
constexpr std::size_t kTableLineLimit = 999;

using RaceKey = FieldKey<RACE>;

// Keys of both race files.
const RaceKey kRaceKeys[] = {
    {"hp ", &RACE::hp},
    {"hpmax ", &RACE::hpmax},
    {"mana ", &RACE::mana},
    {"manamax ", &RACE::manamax},
    {"mv ", &RACE::mv},
    {"mvmax ", &RACE::mvmax},
    {"zashita ", &RACE::zashita},
    {"mag_zashita ", &RACE::mag_zashita},
    {"mudrost ", &RACE::mudrost},
    {"mag_ataka ", &RACE::mag_ataka},
    {"ataka ", &RACE::ataka},
    {"intellect ", &RACE::intellect},
    {"sila ", &RACE::sila},
    {"lovkost ", &RACE::lovkost},
    {"obayanie ", &RACE::obayanie},
    {"dikcia ", &RACE::dikcia},
    {"pamyat ", &RACE::pamyat},
    {"stoikosti ", &RACE::stoikosti},
    {"uyazvimosti ", &RACE::uyazvimosti},
    {"neuyazvimosti ", &RACE::neuyazvimosti},
    {"effects ", &RACE::effects},
    {"boy_umenia ", &RACE::boy_umenia},
    {"mirnie_umenia ", &RACE::mirnie_umenia},
    {"zakl ", &RACE::zakl},
    {"area ", &RACE::area},
    {"room ", &RACE::room},
    {"sost ", &RACE::sost},
    {"go ", &RACE::go},
    {"ves ", &RACE::ves},
    {"size ", &RACE::size},
};

// Keys of races.bd only.
const RaceKey kPlayerRaceKeys[] = {
    {"align_d ", &RACE::align_d},   {"align_z ", &RACE::align_z}, {"eatmax ", &RACE::eatmax},
    {"drinkmax ", &RACE::drinkmax}, {"pyanka ", &RACE::pyanka},   {"golod ", &RACE::golod},
    {"jajda ", &RACE::jajda},
};

// Keys of races_mob.bd only.
const RaceKey kMobRaceKeys[] = {
    {"align_mob ", &RACE::align_mob},
};

// The liquid keys; a NAP record reads only these.
const FieldKey<NAP> kNapKeys[] = {
    {"name_1 ", &NAP::name_1}, {"name_2 ", &NAP::name_2}, {"name_3 ", &NAP::name_3},
    {"name_4 ", &NAP::name_4}, {"name_5 ", &NAP::name_5}, {"name_6 ", &NAP::name_6},
    {"drink ", &NAP::drink},   {"pyanka ", &NAP::pyanka},
};

// A record that the end of the file cuts off still counts: the keys read for
// it are in its entry.
constexpr std::string_view kOpenRecord = "a record (no \"break;\")";

// Resetting table[count] to RACE() first means an entry already at that index is replaced whole,
// not merged. The name is everything after the six characters of "#RACE ", e.g. "#RACE elf" gives
// "elf".
void ReadRaceFile(std::istream& in, const std::string& file, std::map<int, RACE>& table, int& count,
                  bool player_races) {
  const std::string text = ReadAll(in);
  AreaReader r = OpenAreaReader(text, file, kTableLineLimit);
  while (ReadLine(r)) {
    if (!StartsWith(r.line, "#RACE ")) continue;
    RACE& race = table[count];
    race = RACE();
    race.name = TextFrom(r, 6);
    ReadBlockLines(r, "break;", kOpenRecord, [&] {
      if (ApplyFieldKey(r, race, kRaceKeys)) return;
      if (player_races ? ApplyFieldKey(r, race, kPlayerRaceKeys)
                       : ApplyFieldKey(r, race, kMobRaceKeys))
        return;
      // Only player races read a description; in the mob-race file a "desk" line matches nothing
      // and is skipped, while "help" blocks are read in both files.
      if (player_races && StartsWith(r.line, "desk")) {
        ReadTextList(r, race.desk, race.kol_desk, "a \"desk\" block");
      } else if (StartsWith(r.line, "help")) {
        ReadTextList(r, race.help, race.kol_help, "a \"help\" block");
      }
    });
    ++count;
  }
}

// Opened in binary mode, so line ends arrive unchanged for the reader to handle.
bool OpenTable(std::ifstream& in, const char* path) {
  in.open(path, std::ios::binary);
  return in.is_open();
}

}  // namespace

void ReadNaps(std::istream& in, const std::string& file) {
  const std::string text = ReadAll(in);
  AreaReader r = OpenAreaReader(text, file, kTableLineLimit);
  while (ReadLine(r)) {
    if (!StartsWith(r.line, "#NAP ")) continue;
    // Liquids are keyed by the number in their header, not by position; number_naps records the
    // order in which they were read.
    const int number = NumberAt(r, 5);
    number_naps[kol_naps] = number;
    // A repeated number reuses the same NAP entry without a reset, so keys not on the later record
    // keep their earlier values, and number_naps lists that number twice.
    NAP& nap = naps[number];
    nap.number = number;
    ReadBlockLines(r, "break;", kOpenRecord, [&] { ApplyFieldKey(r, nap, kNapKeys); });
    ++kol_naps;
  }
}

void ReadRacesMob(std::istream& in, const std::string& file) {
  ReadRaceFile(in, file, races_mob, kol_races_mob, false);
}

void ReadRaces(std::istream& in, const std::string& file) {
  ReadRaceFile(in, file, races, kol_races, true);
}

void load_naps() {
  std::ifstream in;
  if (OpenTable(in, "database/naps.bd")) ReadNaps(in, "database/naps.bd");
}

void load_races_mobs() {
  std::ifstream in;
  if (OpenTable(in, "database/races_mob.bd")) ReadRacesMob(in, "database/races_mob.bd");
}

// The warning also fires when the file could not be opened, since the table then stays empty.
void load_races() {
  std::ifstream in;
  if (OpenTable(in, "database/races.bd")) ReadRaces(in, "database/races.bd");
  // Creation asks for a race and cannot end without one.
  if (kol_races == 0)
    LogDataProblem("database/races.bd", 0, "no player race: no character can be created");
}
