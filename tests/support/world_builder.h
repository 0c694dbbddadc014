// Test support: a small world built in code for the tests of the game rules
// and commands. Areas, rooms and exits are laid out as the area reader leaves
// them, mobs and objects are made from templates by the game's own creation
// primitives, and players are slots in the game whose output is captured as
// the bytes their client would receive. A rule's test is then a table of
// setup, the line typed, what the actor reads and what the room reads.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "foundation/create.h"
#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/shared_text.h"
#include "foundation/world.h"
#include "mechanics/mobs.h"
#include "server/globals.h"
#include "support/output_capture.h"

namespace test_support {

// Fills name_1..name_6 from "Меч/Меча/Мечу/Меч/Мечом/Мече"; a case left out
// repeats name_1.
template <class Named>
void SetNames(Named& who, const std::string& cases) {
  SharedText* fields[6] = {&who.name_1, &who.name_2, &who.name_3,
                           &who.name_4, &who.name_5, &who.name_6};
  std::size_t from = 0;
  for (int i = 0; i < 6; ++i) {
    if (from > cases.size()) {
      *fields[i] = who.name_1;
      continue;
    }
    std::size_t bar = cases.find('/', from);
    if (bar == std::string::npos) bar = cases.size();
    *fields[i] = cases.substr(from, bar - from);
    from = bar + 1;
  }
}

// Starts from the one reset (ResetServer) and leaves the game reset behind.
class WorldBuilder {
 public:
  WorldBuilder() { ResetServer(); }
  ~WorldBuilder() {
    slots_.clear();
    ResetServer();
  }
  WorldBuilder(const WorldBuilder&) = delete;
  WorldBuilder& operator=(const WorldBuilder&) = delete;

  // --- Places ---------------------------------------------------------------

  // The area with that number, registered in load order on first use.
  AREA& Area(int number) {
    AREA& a = areas[number];
    if (a.number != number) {
      a.number = number;
      number_areas[ar++] = number;
    }
    return a;
  }

  // A room of the area (the area made when needed) with its name and
  // description lines.
  ROOM& Room(int area_number, int room_number, const std::string& name,
             std::initializer_list<const char*> desk = {}) {
    ROOM& r = RegisteredRoom(area_number, room_number);
    r.name = name;
    for (const char* line : desk) ListAppend(r.desk, r.kol_desk, std::string(line));
    return r;
  }

  // An exit to a room of the same area; with `back` also the exit the other
  // way (north and south, west and east, up and down).
  void Exit(int area_number, int room_number, int direction, int to_room, bool back = true) {
    RegisteredRoom(area_number, room_number).exits.exit[direction] = to_room;
    if (back) RegisteredRoom(area_number, to_room).exits.exit[Opposite(direction)] = room_number;
  }

  // An exit into a room of another area (one way).
  void ExitToArea(int area_number, int room_number, int direction, int to_area, int to_room) {
    EXITS& e = RegisteredRoom(area_number, room_number).exits;
    e.exit_area[direction] = to_area;
    e.exit_area_room[direction] = to_room;
  }

  // --- Templates and instances -----------------------------------------------

  // A template of the area, appended in load order with the identity the
  // area reader gives it. Flag lists are written as the files leave them,
  // each word followed by ", " ("ne_vzyat, ").
  MOB& MobTemplate(int area_number, int number, const std::string& names) {
    AREA& a = Area(area_number);
    return AppendTemplate<MOB>(a.mobs, a.kol_mobs, area_number, number, names);
  }
  OBJ& ObjTemplate(int area_number, int number, const std::string& names) {
    AREA& a = Area(area_number);
    return AppendTemplate<OBJ>(a.objs, a.kol_objs, area_number, number, names);
  }

  // A mob made from its template standing in the room, with the room's
  // repopulation entry, as an area file's "mob" line places it; its uid.
  int PlaceMob(int area_number, int room_number, int number) {
    const int uid = CreateMob(area_number, number);
    if (uid == 0) return 0;
    ROOM& r = RegisteredRoom(area_number, room_number);
    mobs[uid].area = area_number;
    mobs[uid].room = room_number;
    ListAppend(r.mobs, r.kol_mobs, uid);
    r.repop_mobs.Write(r.kol_repop) = uid;
    ListAppend(r.repop_numbers, r.kol_repop, number);
    return uid;
  }

  // An object made from its template lying in the room; its uid.
  int PlaceObj(int area_number, int room_number, int number) {
    const int uid = MakeObj(area_number, number);
    if (uid == 0) return 0;
    ROOM& r = RegisteredRoom(area_number, room_number);
    objs[uid].area = area_number;
    objs[uid].room = room_number;
    ListAppend(r.objs, r.kol_objs, uid);
    return uid;
  }

  // An object made from its template carried by the player, its weight and
  // size counted in his inventory; its uid.
  int GiveObj(int slot, int area_number, int number) {
    const int uid = MakeObj(area_number, number);
    if (uid == 0) return 0;
    INVENTAR& inv = players[slot].inventar;
    ListAppend(inv.objs, inv.kol_objs, uid);
    inv.ves += objs[uid].ves;
    inv.vmest += objs[uid].size;
    return uid;
  }

  // --- Players -----------------------------------------------------------------

  // A registered character in the game (KOI8-R, colours on) standing in the
  // room, with the prompt ">"; what he is sent is captured.
  Player& Join(int slot, const std::string& names, int area_number, int room_number) {
    auto captured = std::make_unique<test_views::CapturedSlot>(slot);
    slots_[slot] = std::move(captured);
    Player& p = players[slot];
    SetNames(p, names);
    p.area = area_number;
    p.room = room_number;
    p.promt = ">";
    return p;
  }

  // The line as the server hands it on: blanks normalised, to the
  // interpreter's entry point.
  void Type(int slot, const std::string& line) { HandleInput_status_3(slot, line); }

  // The bytes the slot has been sent since the last read ("" for a slot the
  // builder did not make).
  std::string Read(int slot) {
    auto it = slots_.find(slot);
    return it == slots_.end() ? std::string() : it->second->Take();
  }

  // Drops what every player has been sent so far.
  void ReadAll() {
    for (auto& [slot, captured] : slots_) captured->Take();
  }

 private:
  template <class Record, class List>
  static Record& AppendTemplate(List& list, int& count, int area_number, int number,
                                const std::string& names) {
    Record r;
    r.number = r.number_in_area = number;
    r.number_area = area_number;
    SetNames(r, names);
    Record& added = list[count++];
    added = std::move(r);
    return added;
  }

  // The room, numbered and registered in its area's load order on first use.
  ROOM& RegisteredRoom(int area_number, int room_number) {
    AREA& a = Area(area_number);
    ROOM& r = a.rooms[room_number];
    if (r.number != room_number) {
      r.number = room_number;
      ListAppend(a.number_rooms, a.kol_rooms, room_number);
    }
    return r;
  }

  // The reader gives furniture left without free places all its places.
  static int MakeObj(int area_number, int number) {
    AREA& a = areas[area_number];
    for (int i = 0; i < a.kol_objs; ++i)
      if (a.objs[i].number == number && a.objs[i].kol_mest_n == -1)
        a.objs[i].kol_mest_n = a.objs[i].kol_mest;
    return CreateObj(area_number, number);
  }

  std::map<int, std::unique_ptr<test_views::CapturedSlot>> slots_;
};

// One row of a rule's table: what the world needs beyond the table's common
// world, the line the actor types, and what the actor and an onlooker in his
// room read, written with colour codes as the rules write them.
struct RuleCase {
  const char* what;  // names the row in a failure
  std::function<void(WorldBuilder&)> setup;
  const char* line;
  std::string actor_reads;
  std::string room_reads;
};

// Each row in a world of its own: `common`, then the row's setup, then the
// line typed by slot `actor`; the bytes `actor` and `onlooker` receive are
// compared with the row's texts as a colour client receives them.
inline void RunRuleCases(const std::function<void(WorldBuilder&)>& common, int actor, int onlooker,
                         const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    WorldBuilder w;
    common(w);
    if (c.setup) c.setup(w);
    w.ReadAll();
    w.Type(actor, c.line);
    EXPECT_EQ(w.Read(actor), test_views::Colored(c.actor_reads)) << c.what;
    EXPECT_EQ(w.Read(onlooker), test_views::Colored(c.room_reads)) << c.what;
  }
}

}  // namespace test_support
