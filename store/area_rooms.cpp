// The "#AREA" and "#ROOM" blocks of an area file: the area's texts, the
// rooms with their exits and doors, and the lines that place mobs and objects.
#include <string_view>

#include "foundation/create.h"
#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/text.h"
#include "foundation/world.h"
#include "mechanics/mobs.h"
#include "store/area_reader.h"

namespace {

const FieldKey<AREA> kAreaKeys[] = {
    {"x ", &AREA::x},
    {"y ", &AREA::y},
    {"pogoda ", &AREA::pogoda},
    {"t_min ", &AREA::t_min},
    {"t_max ", &AREA::t_max},
    {"t_now ", &AREA::t_now},
    {"message_update ", &AREA::message_update},
    {"where ", &AREA::where},
    {"name ", &AREA::name},
    {"flags ", &AREA::flags},
    {"scripts ", &AREA::scripts},
    {"hour_plus ", &AREA::hour_plus},
    {"svetaet ", &AREA::svetaet},
    {"temneet ", &AREA::temneet},
};

const FieldKey<ROOM> kRoomKeys[] = {
    {"name ", &ROOM::name},
    {"flags ", &ROOM::flags},
    {"scripts ", &ROOM::scripts},
    {"type ", &ROOM::type},
};

// The yes/no keys of a room; another word leaves the field as it was.
struct YesNoKey {
  std::string_view key;
  int ROOM::*field;
};
const YesNoKey kRoomYesNo[] = {
    {"windows ", &ROOM::windows},
    {"nebo ", &ROOM::nebo},
    {"osveshenie ", &ROOM::osveshenie},
};

// Direction words of exit lines, in DIRECTION order.
const std::string_view kDirectionWords[NUM_DIRECTIONS] = {"north ", "west ", "south ",
                                                          "east ",  "up ",   "down "};

// The number or text of an exit item: from the key to the first ";".
std::string_view ItemValue(std::string_view item, std::size_t key_length) {
  std::string_view value = item.substr(key_length);
  std::size_t semicolon = value.find(';');
  return semicolon == std::string_view::npos ? value : value.substr(0, semicolon);
}

// One item of an exit line, for direction d.
void ApplyExitItem(AreaReader& r, EXITS& e, int d, std::string_view item) {
  struct NumberItem {
    std::string_view key;
    int (EXITS::*field)[NUM_DIRECTIONS];
  };
  static const NumberItem kNumbers[] = {
      {"exit ", &EXITS::exit},
      {"exit_area_room ", &EXITS::exit_area_room},
      {"exit_area ", &EXITS::exit_area},
  };
  struct TextItem {
    std::string_view key;
    ExitTexts EXITS::*field;
  };
  static const TextItem kTexts[] = {
      {"flags ", &EXITS::flags},   {"scripts ", &EXITS::scripts}, {"name_1 ", &EXITS::name_1},
      {"name_2 ", &EXITS::name_2}, {"name_3 ", &EXITS::name_3},   {"name_4 ", &EXITS::name_4},
      {"name_5 ", &EXITS::name_5}, {"name_6 ", &EXITS::name_6},
  };
  for (const NumberItem& k : kNumbers) {
    if (StartsWith(item, k.key)) {
      (e.*k.field)[d] = NumberOf(r, ItemValue(item, k.key.size()));
      return;
    }
  }
  if (StartsWith(item, "door ")) {
    e.door[d] = DoorWord(r, ItemValue(item, 5), e.door[d]);
    return;
  }
  if (StartsWith(item, "key ")) {
    e.key[d] = NumberOf(r, ItemValue(item, 4));
    return;
  }
  for (const TextItem& k : kTexts) {
    if (StartsWith(item, k.key)) {
      (e.*k.field).Write(d) = ItemValue(item, k.key.size());
      return;
    }
  }
  if (StartsWith(item, "key_area ")) {
    e.key_area[d] = NumberOf(r, ItemValue(item, 9));
  }
}

// An exit line: items "key value;" separated by one blank.
void ReadExitLine(AreaReader& r, ROOM& room, int d, std::size_t word_length) {
  r.direction = d;
  std::string_view rest = std::string_view(r.line).substr(word_length);
  while (true) {
    ApplyExitItem(r, room.exits, d, rest);
    std::size_t semicolon = rest.find(';');
    if (semicolon == std::string_view::npos || semicolon + 2 >= rest.size()) return;
    rest = rest.substr(semicolon + 2);
  }
}

// "mob T;": a new instance of the area's mob template T stands in the room and
// gets a repopulation entry.
void PlaceMob(AreaReader& r, ROOM& room) {
  int number = NumberAt(r, 4);
  int uid = CreateMob(r.area, number);
  if (uid == 0) {
    Complain(r, "no mob template " + std::to_string(number) + " in this area: nothing placed");
    return;
  }
  MOB& mob = mobs[uid];
  mob.room = room.number;
  mob.area = r.area;
  ListAppend(room.mobs, room.kol_mobs, uid);
  room.repop_mobs.Write(room.kol_repop) = uid;
  ListAppend(room.repop_numbers, room.kol_repop, number);
}

// "obj T;": a new instance of the area's object template T lies in the room.
void PlaceObj(AreaReader& r, ROOM& room) {
  int number = NumberAt(r, 4);
  if (!FindObjTemplate(r.area, number)) {
    Complain(r, "no object template " + std::to_string(number) + " in this area: nothing placed");
    return;
  }
  int uid = CreateObj(r.area, number);
  if (uid == 0) return;
  OBJ& obj = objs[uid];
  obj.room = room.number;
  obj.area = r.area;
  ListAppend(room.objs, room.kol_objs, uid);
}

void ApplyRoomLine(AreaReader& r, ROOM& room) {
  if (ApplyFieldKey(r, room, kRoomKeys)) return;
  for (const YesNoKey& k : kRoomYesNo) {
    if (!StartsWith(r.line, k.key)) continue;
    std::string_view word = TextAt(r.line, k.key.size());
    if (word == "yes") {
      room.*k.field = 1;
    } else if (word == "no") {
      room.*k.field = 0;
    } else {
      Complain(r, "neither \"yes\" nor \"no\": left as it was");
    }
    return;
  }
  if (StartsWith(r.line, "desk")) {
    ReadTextList(r, room.desk, room.kol_desk, "a room description");
    return;
  }
  for (int d = 0; d < NUM_DIRECTIONS; ++d) {
    if (StartsWith(r.line, kDirectionWords[d])) {
      ReadExitLine(r, room, d, kDirectionWords[d].size());
      return;
    }
  }
  if (StartsWith(r.line, "mob ")) {
    PlaceMob(r, room);
  } else if (StartsWith(r.line, "obj ")) {
    PlaceObj(r, room);
  }
}

}  // namespace

void ReadAreaBlock(AreaReader& r, AREA* target) {
  while (ReadLine(r)) {
    if (StartsWith(r.line, "break;")) return;
    if (target) ApplyFieldKey(r, *target, kAreaKeys);
  }
  NoteOpenAtEnd(r, "the \"#AREA\" block");
}

void ReadRoomBlock(AreaReader& r, int room_number) {
  // Room 0 means "no room": walks meet it again at the index past the last
  // room, and whatever stood in it would be nowhere.
  if (room_number == 0) {
    Complain(r, "room number 0 means no room: room ignored");
    SkipBlock(r, true);
    return;
  }
  AREA& a = areas[r.area];
  ROOM& room = a.rooms[room_number];
  room.number = room_number;
  a.number_rooms.Write(ro) = room_number;
  r.room = room_number;
  r.direction = 0;
  while (ReadLine(r)) {
    if (StartsWith(r.line, "break;")) break;
    ApplyRoomLine(r, room);
  }
  if (r.at_end) NoteOpenAtEnd(r, "a \"#ROOM\" block");
  ++ro;
}
