#include "foundation/world.h"

#include "foundation/player.h"

bool ValidDirection(int direction) { return direction >= 0 && direction < NUM_DIRECTIONS; }

bool ExitLeads(const EXITS& exits, int direction) {
  if (!ValidDirection(direction)) return false;
  return exits.exit[direction] != 0 || exits.exit_area[direction] != 0;
}

void AREA::ResetArea() {
  const AREA start;
  x = 0;
  y = 0;
  t_min = 0;
  t_max = 0;
  t_now = 0;
  number = 0;
  kol_rooms = 0;
  kol_mobs = 0;
  kol_objs = 0;
  pogoda = start.pogoda;
  message_update = start.message_update;
  where = start.where;
  name = start.name;
  flags = start.flags;
  scripts = start.scripts;
}

namespace {
template <class T>
T* FindIn(std::map<int, T>& table, int key) {
  auto it = table.find(key);
  return it == table.end() ? nullptr : &it->second;
}

// The record found, or an empty one (Start values) for a number that names nothing.
template <class T>
const T& OrEmpty(const T* found) {
  static const T empty;
  return found ? *found : empty;
}
}  // namespace

AREA* FindArea(int number) { return FindIn(areas, number); }

ROOM* FindRoom(int area_number, int room_number) {
  AREA* a = FindArea(area_number);
  return a ? FindIn(a->rooms, room_number) : nullptr;
}

MOB* FindMob(int uid) { return FindIn(mobs, uid); }
OBJ* FindObj(int uid) { return FindIn(objs, uid); }

RACE* FindRace(int index) {
  if (index < 0 || index >= kol_races) return nullptr;
  return FindIn(races, index);
}

RACE* FindRaceMob(int index) {
  if (index < 0 || index >= kol_races_mob) return nullptr;
  return FindIn(races_mob, index);
}

NAP* FindNap(int number) { return FindIn(naps, number); }

namespace {
// The first of the entries 0..count-1 that the test accepts.
template <class T, class Test>
T* FindFirst(std::map<int, T>& list, int count, Test accepts) {
  for (int i = 0; i < count; ++i) {
    T* entry = FindIn(list, i);
    if (entry && accepts(*entry)) return entry;
  }
  return nullptr;
}
}  // namespace

MOB* FindMobTemplate(int area_number, int number) {
  AREA* a = FindArea(area_number);
  if (!a) return nullptr;
  return FindFirst(a->mobs, a->kol_mobs, [number](const MOB& m) { return m.number == number; });
}

OBJ* FindObjTemplate(int area_number, int number) {
  AREA* a = FindArea(area_number);
  if (!a) return nullptr;
  return FindFirst(a->objs, a->kol_objs, [number](const OBJ& o) { return o.number == number; });
}

OBJ* FindObjTemplateInArea(int area_number, int number_in_area) {
  AREA* a = FindArea(area_number);
  if (!a) return nullptr;
  return FindFirst(a->objs, a->kol_objs,
                   [number_in_area](const OBJ& o) { return o.number_in_area == number_in_area; });
}

int AreaNumberAt(int index) {
  if (index < 0 || index >= ar) return 0;
  auto it = number_areas.find(index);
  return it == number_areas.end() ? 0 : it->second;
}

const AREA& AreaOrEmpty(int number) { return OrEmpty(FindArea(number)); }
const ROOM& RoomOrEmpty(int area_number, int room_number) {
  return OrEmpty(FindRoom(area_number, room_number));
}
const MOB& MobOrEmpty(int uid) { return OrEmpty(FindMob(uid)); }
const OBJ& ObjOrEmpty(int uid) { return OrEmpty(FindObj(uid)); }
const RACE& RaceOrEmpty(int index) { return OrEmpty(FindRace(index)); }
const RACE& RaceMobOrEmpty(int index) { return OrEmpty(FindRaceMob(index)); }
const NAP& NapOrEmpty(int number) { return OrEmpty(FindNap(number)); }
