// The "#OBJ" block: one object template, in an area file or in a player's
// object file.
#include <string_view>

#include "store/area_reader.h"

namespace {

// Keys as the writer puts them, each with its one trailing blank. A line whose first word is in
// this table is taken here before ApplyObjLine tries its other words. Here number_area and
// number_in_area override what ReadObjBlock set from the block's header.
const FieldKey<OBJ> kObjKeys[] = {
    {"name_1 ", &OBJ::name_1},
    {"name_2 ", &OBJ::name_2},
    {"name_3 ", &OBJ::name_3},
    {"name_4 ", &OBJ::name_4},
    {"name_5 ", &OBJ::name_5},
    {"name_6 ", &OBJ::name_6},
    {"area ", &OBJ::area},
    {"room ", &OBJ::room},
    {"sost ", &OBJ::sost},
    {"level ", &OBJ::level},
    {"effects ", &OBJ::effects},
    {"effects_player ", &OBJ::effects_player},
    {"zakl ", &OBJ::zakl},
    {"name_room ", &OBJ::name_room},
    {"flags ", &OBJ::flags},
    {"scripts ", &OBJ::scripts},
    {"type ", &OBJ::type},
    {"ves ", &OBJ::ves},
    {"size ", &OBJ::size},
    {"money ", &OBJ::money},
    {"material ", &OBJ::material},
    {"number_in_area ", &OBJ::number_in_area},
    {"number_area ", &OBJ::number_area},
    {"eat_plus ", &OBJ::eat_plus},
    {"what_to_snar ", &OBJ::what_to_snar},
    {"dop_names ", &OBJ::dop_names},
    {"kol_mest ", &OBJ::kol_mest},
    {"kol_mest_n ", &OBJ::kol_mest_n},
};

// The full bonus set of a "plus" block; "level " here fills the bonus, not the object's level,
// since the block has its own table.
const FieldKey<PLUSES> kPlusKeys[] = {
    {"hpmax ", &PLUSES::hpmax},
    {"manamax ", &PLUSES::manamax},
    {"mvmax ", &PLUSES::mvmax},
    {"zashita ", &PLUSES::zashita},
    {"mag_zashita ", &PLUSES::mag_zashita},
    {"mudrost ", &PLUSES::mudrost},
    {"mag_ataka ", &PLUSES::mag_ataka},
    {"ataka ", &PLUSES::ataka},
    {"intellect ", &PLUSES::intellect},
    {"sila ", &PLUSES::sila},
    {"lovkost ", &PLUSES::lovkost},
    {"obayanie ", &PLUSES::obayanie},
    {"align ", &PLUSES::align},
    {"dikcia ", &PLUSES::dikcia},
    {"pamyat ", &PLUSES::pamyat},
    {"level ", &PLUSES::level},
    {"admin ", &PLUSES::admin},
    {"eatmax ", &PLUSES::eatmax},
    {"drinkmax ", &PLUSES::drinkmax},
    {"golod ", &PLUSES::golod},
    {"jajda ", &PLUSES::jajda},
    {"hp ", &PLUSES::hp},
    {"mana ", &PLUSES::mana},
    {"mv ", &PLUSES::mv},
};

// A vessel's per-sip bonuses: only these three.
const FieldKey<PLUSES> kSipKeys[] = {
    {"hp ", &PLUSES::hp},
    {"mana ", &PLUSES::mana},
    {"mv ", &PLUSES::mv},
};

const FieldKey<CONTAINER> kContainerKeys[] = {
    {"vmest ", &CONTAINER::vmest}, {"vmest_n ", &CONTAINER::vmest_n},
    {"sost ", &CONTAINER::sost},   {"flags_door ", &CONTAINER::flags_door},
    {"key ", &CONTAINER::key},     {"key_area ", &CONTAINER::key_area},
};

// When uid_nap is not 0, ReadSosud replaces the names, drink and pyanka read through this table
// with those of the liquid.
const FieldKey<SOSUD> kSosudKeys[] = {
    {"vmest ", &SOSUD::vmest},
    {"kol_nap ", &SOSUD::kol_nap},
    {"name_nap ", &SOSUD::name_nap},
    {"key ", &SOSUD::key},
    {"uid_nap ", &SOSUD::uid_nap},
    {"key_area ", &SOSUD::key_area},
    {"name_1 ", &SOSUD::name_1},
    {"name_2 ", &SOSUD::name_2},
    {"name_3 ", &SOSUD::name_3},
    {"name_4 ", &SOSUD::name_4},
    {"name_5 ", &SOSUD::name_5},
    {"name_6 ", &SOSUD::name_6},
    {"drink ", &SOSUD::drink},
    {"pyanka ", &SOSUD::pyanka},
    {"effects_player ", &SOSUD::effects_player},
};

const FieldKey<PORTAL> kPortalKeys[] = {
    {"key ", &PORTAL::key},
    {"key_area ", &PORTAL::key_area},
    {"effects_player ", &PORTAL::effects_player},
    {"area ", &PORTAL::area},
    {"room ", &PORTAL::room},
};

// "door WORD": the word runs from column 5 to the end of the line.
bool ApplyDoorLine(AreaReader& r, int& door) {
  if (!StartsWith(r.line, "door ")) return false;
  // TextAt from column 5 skips "door "; the door's current value is passed to DoorWord as well.
  door = DoorWord(r, TextAt(r.line, 5), door);
  return true;
}

void ReadPlus(AreaReader& r, PLUSES& plus) {
  // Reads lines until "~"; the result of ApplyFieldKey is not looked at here.
  ReadBlockLines(r, "~", "a \"plus\" block", [&] { ApplyFieldKey(r, plus, kPlusKeys); });
}

void ReadContainer(AreaReader& r, OBJ& o) {
  CONTAINER& c = o.container.Write();
  ReadBlockLines(r, "~", "a \"container\" block", [&] {
    if (StartsWith(r.line, "rescore ")) {
      // "rescore " is eight characters, so the value starts at column 8. The player's object file
      // writes "rescore no" because its saved totals already count the contents.
      o.rescore = TextFrom(r, 8);
    } else if (ApplyFieldKey(r, c, kContainerKeys) || ApplyDoorLine(r, c.door)) {
    } else if (r.line == "OBJ") {
      // A bare "OBJ" line starts the list of content numbers that fills objs and size_inv.
      ReadNumberList(r, c.objs, c.size_inv, "the contents of a \"container\" block");
    }
  });
}

void ReadSosud(AreaReader& r, SOSUD& s) {
  ReadBlockLines(r, "~", "a \"sosud\" block", [&] {
    if (ApplyFieldKey(r, s, kSosudKeys) || ApplyDoorLine(r, s.door)) return;
    if (r.line == "plus") {
      // The inner "plus" ends at its own "~" and takes only the three sip keys; the outer block
      // then goes on to its own "~", in the order SosudPart writes them.
      ReadBlockLines(r, "~", "a \"plus\" block", [&] { ApplyFieldKey(r, s.plus, kSipKeys); });
    }
  });
  if (s.uid_nap == 0) return;
  // The liquid named decides the names and values, whatever the block said.
  const NAP& nap = NapOrEmpty(s.uid_nap);
  // Assigning through the NAMES base copies only the liquid's six names into the vessel.
  static_cast<NAMES&>(s) = nap;
  s.drink = nap.drink;
  s.pyanka = nap.pyanka;
}

void ReadPortal(AreaReader& r, PORTAL& p) {
  ReadBlockLines(r, "~", "a \"portal\" block", [&] {
    if (ApplyFieldKey(r, p, kPortalKeys) || ApplyDoorLine(r, p.door)) return;
    if (r.line == "desk_go") {
      ReadTextList(r, p.desk_go, p.kol_desk_go, "a \"desk_go\" list");
    } else if (r.line == "desk_go_out_all") {
      ReadTextList(r, p.desk_go_out_all, p.kol_desk_go_out_all, "a \"desk_go_out_all\" list");
    } else if (r.line == "desk_go_to_all") {
      ReadTextList(r, p.desk_go_to_all, p.kol_desk_go_to_all, "a \"desk_go_to_all\" list");
    }
  });
}

// The sub-blocks "desk", "container", "sosud", "portal" and "plus" each open on a bare line and
// are read whatever the "type" line says; "sit " is true for any nonzero number.
void ApplyObjLine(AreaReader& r, OBJ& o) {
  const std::string_view line = r.line;
  if (ApplyFieldKey(r, o, kObjKeys)) return;
  if (StartsWith(line, "sit ")) {
    o.sit = NumberAt(r, 4) != 0;
  } else if (line == "desk") {
    ReadTextList(r, o.desk, o.kol_desk, "an object description");
  } else if (line == "container") {
    ReadContainer(r, o);
  } else if (line == "sosud") {
    ReadSosud(r, o.sosud.Write());
  } else if (line == "portal") {
    ReadPortal(r, o.portal.Write());
  } else if (line == "plus") {
    ReadPlus(r, o.plus);
  }
}

}  // namespace

void ReadObjBlock(AreaReader& r, int area_number, int number) {
  AREA& a = areas[area_number];
  // The new record takes the slot at index kol_objs, and the count grows only after its block is
  // read; o = OBJ() clears whatever an earlier file left in that slot.
  OBJ& o = a.objs[a.kol_objs];
  o = OBJ();
  o.number = number;
  o.number_in_area = number;
  o.number_area = area_number;
  ReadBlockLines(r, "break;", "an \"#OBJ\" block", [&] { ApplyObjLine(r, o); });
  // A kol_mest_n of -1 after the block takes kol_mest's value, so kol_mest 4 gives kol_mest_n 4.
  if (o.kol_mest_n == -1) o.kol_mest_n = o.kol_mest;
  // ObjBlock writes the flags without their last ", ", so "magic, " is saved as "magic" and read
  // back as "magic, " again.
  o.flags += ", ";
  ++a.kol_objs;
}
