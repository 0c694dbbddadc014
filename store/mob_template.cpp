// The "#MOB" block of an area file: one mob template of the current area.
#include <string_view>

#include "foundation/lists.h"
#include "mechanics/levels.h"
#include "store/area_file.h"
#include "store/area_reader.h"
#include "store/tables.h"

namespace {

// The trailing blank of each key keeps, for example, "mana " from being a prefix of a "manamax"
// line.
const FieldKey<MOB> kMobKeys[] = {
    {"hp ", &MOB::hp},
    {"hpmax ", &MOB::hpmax},
    {"mana ", &MOB::mana},
    {"manamax ", &MOB::manamax},
    {"mv ", &MOB::mv},
    {"mvmax ", &MOB::mvmax},
    {"name_1 ", &MOB::name_1},
    {"name_2 ", &MOB::name_2},
    {"name_3 ", &MOB::name_3},
    {"name_4 ", &MOB::name_4},
    {"name_5 ", &MOB::name_5},
    {"name_6 ", &MOB::name_6},
    {"zashita ", &MOB::zashita},
    {"mag_zashita ", &MOB::mag_zashita},
    {"mudrost ", &MOB::mudrost},
    {"mag_ataka ", &MOB::mag_ataka},
    {"ataka ", &MOB::ataka},
    {"intellect ", &MOB::intellect},
    {"sila ", &MOB::sila},
    {"lovkost ", &MOB::lovkost},
    {"obayanie ", &MOB::obayanie},
    {"align ", &MOB::align},
    {"dikcia ", &MOB::dikcia},
    {"pamyat ", &MOB::pamyat},
    {"area ", &MOB::area},
    {"room ", &MOB::room},
    {"sost ", &MOB::sost},
    {"opit ", &MOB::opit},
    {"gold ", &MOB::gold},
    {"serebro ", &MOB::serebro},
    {"stoikosti ", &MOB::stoikosti},
    {"uyazvimosti ", &MOB::uyazvimosti},
    {"neuyazvimosti ", &MOB::neuyazvimosti},
    {"clas ", &MOB::clas},
    {"effects ", &MOB::effects},
    {"zakl ", &MOB::zakl},
    {"boy_umenia ", &MOB::boy_umenia},
    {"mirnie_umenia ", &MOB::mirnie_umenia},
    {"name_room ", &MOB::name_room},
    {"SK ", &MOB::SK},
    {"flags ", &MOB::flags},
    {"scripts ", &MOB::scripts},
    {"type ", &MOB::type},
    {"go ", &MOB::go},
    {"number_in_area ", &MOB::number_in_area},
    {"number_area ", &MOB::number_area},
    {"ves ", &MOB::ves},
    {"size ", &MOB::size},
    {"dop_names ", &MOB::dop_names},
    {"sex ", &MOB::sex},
};

// "level N": the level, then N raises, at most kMaxLevelRaises of them.
void ApplyLevel(AreaReader& r, MOB& m) {
  // The number starts at column 6, just past "level ".
  int n = NumberAt(r, 6);
  m.level = n;
  int raises = n;
  // Example: "level 5000" stores level 5000 but applies only 1000 raises, with one log line.
  if (raises > kMaxLevelRaises) {
    Complain(r, "level " + std::to_string(n) + " applies only " + std::to_string(kMaxLevelRaises) +
                    " raises");
    raises = kMaxLevelRaises;
  }
  CalculateLevelMob(m, raises);
}

// The carried-object sub-block: totals and the list of object numbers.
void ReadInventar(AreaReader& r, INVENTAR& inv) {
  ReadBlockLines(r, "~", "an \"inventar\" block", [&] {
    // These are prefix tests: "vmest" reads its number from column 6 and "ves" from column 4, one
    // column past a blank after the word.
    if (StartsWith(r.line, "vmest")) {
      inv.vmest = NumberAt(r, 6);
    } else if (StartsWith(r.line, "ves")) {
      inv.ves = NumberAt(r, 4);
    } else if (StartsWith(r.line, "OBJ")) {
      // The "OBJ" line opens a nested list that ends at its own "~"; the inventar block then goes
      // on until its own "~".
      ReadNumberList(r, inv.objs, inv.kol_objs, "the objects of an \"inventar\" block");
    }
  });
}

// One goods row "number price stock"; a missing blank lets the rest of the
// row serve for the columns after it.
void ReadGoodsRow(AreaReader& r, TORG_LIST& t, int row) {
  // Example: row "12 50 3" gives 12, 50 and 3; row "12 50" gives 12, 50 and a stock of 50, because
  // third falls back to rest.
  std::string_view text = r.line;
  std::size_t blank = text.find(' ');
  std::string_view first = text.substr(0, blank);
  // With no blank at all, as in "7", all three columns read 7.
  std::string_view rest = blank == std::string_view::npos ? text : text.substr(blank + 1);
  blank = rest.find(' ');
  std::string_view second = rest.substr(0, blank);
  std::string_view third = blank == std::string_view::npos ? rest : rest.substr(blank + 1);
  t.number_obj.Write(row) = NumberOf(r, first);
  t.price.Write(row) = NumberOf(r, second);
  t.stock.Write(row) = NumberOf(r, third);
}

void ReadGoods(AreaReader& r, TORG_LIST& t) {
  int rows = 0;
  ReadBlockLines(r, "~", "a \"torg_list\" list", [&] { ReadGoodsRow(r, t, rows++); });
  // rows is both the next row index and the count; an empty list keeps t.kol as it was.
  if (rows > 0) t.kol = rows;
}

// Each line is appended after the entries already there, so a second "snar" list adds to the
// first.
void ReadSnar(AreaReader& r, MOB& m) {
  ReadBlockLines(r, "~", "a \"snar\" list",
                 [&] { ListAppend(m.snar, m.kol_snar, NumberOf(r, r.line)); });
}

// The 18 wear-slot keys and the worn weight.
bool ApplySlotKey(AreaReader& r, MOB& m) {
  for (int slot = 0; slot < NUM_WEAR_SLOTS; ++slot) {
    std::string_view name = WearSlotName(slot);
    // Checking for a blank after the name keeps a slot name from matching a longer word that
    // begins with it; the number starts one column past that blank.
    if (StartsWith(r.line, name) && r.line.size() > name.size() && r.line[name.size()] == ' ') {
      *SnarSlot(m.snaryajenie, slot) = NumberAt(r, name.size() + 1);
      return true;
    }
  }
  // Reached only when no slot name matched.
  if (StartsWith(r.line, "ves_snar ")) {
    m.snaryajenie.ves_snar = NumberAt(r, 9);
    return true;
  }
  return false;
}

void ApplyMobLine(AreaReader& r, MOB& m) {
  const std::string_view line = r.line;
  // "level " is tested before kMobKeys, and "level_no " does not begin with "level ", so each
  // reaches its own branch.
  if (StartsWith(line, "rasa ")) {
    m.rasa = TextFrom(r, 5);
    LoadRaceMob(r.area);
  } else if (StartsWith(line, "level ")) {
    ApplyLevel(r, m);
  } else if (StartsWith(line, "level_no ")) {
    m.level = NumberAt(r, 9);
  } else if (ApplyFieldKey(r, m, kMobKeys)) {
  } else if (StartsWith(line, "desk")) {
    ReadTextList(r, m.desk, m.kol_desk, "a mob description");
  } else if (StartsWith(line, "inventar")) {
    ReadInventar(r, m.inventar);
  } else if (line == "torg_list") {
    ReadGoods(r, m.torg_list.Write());
  } else if (line == "snar") {
    ReadSnar(r, m);
  } else {
    // A line that no branch knows is ignored, since the result of ApplySlotKey is dropped.
    ApplySlotKey(r, m);
  }
}

}  // namespace

void ReadMobBlock(AreaReader& r, int number) {
  AREA& a = areas[r.area];
  // The template takes the slot at index kol_mobs and is reset to default values first, so nothing
  // from an earlier use of that slot remains.
  MOB& m = a.mobs[a.kol_mobs];
  m = MOB();
  m.number = number;
  m.number_in_area = number;
  m.number_area = r.area;
  ReadBlockLines(r, "break;", "a \"#MOB\" block", [&] { ApplyMobLine(r, m); });
  // The ", " is appended after every line has been read, so a block with no "flags" line still
  // ends up with it.
  m.flags += ", ";
  // kol_mobs rises even when the block ends with the file, so a template cut off by the end of the
  // file still counts.
  ++a.kol_mobs;
}
