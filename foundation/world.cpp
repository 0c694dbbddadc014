/*
 * Lookups into the world's global maps of areas, mobs, objs, races and naps. The Find functions
 * return nullptr for a key that names nothing, while the OrEmpty ones return one static default
 * record per type, so callers can read without a check. Prototypes are found by header number
 * through a TemplateIndex kept in each area, filled on demand and rebuilt when the table no longer
 * matches it, and MobsFound caches mob pointers for repeated lookups.
 */
#include "foundation/world.h"

#include <algorithm>

#include "foundation/player.h"

bool ValidDirection(int direction) { return direction >= 0 && direction < NUM_DIRECTIONS; }

int Opposite(int direction) {
  static const int opposite[NUM_DIRECTIONS] = {DIR_SOUTH, DIR_EAST, DIR_NORTH,
                                               DIR_WEST,  DIR_DOWN, DIR_UP};
  // The direction must pass ValidDirection: the table is read without a check.
  return opposite[direction];
}

const std::string& ExitTexts::operator[](int direction) const {
  static const std::string none;
  return ValidDirection(direction) ? (*texts_)[direction].str() : none;
}

SharedText& ExitTexts::Write(int direction) {
  if (!ValidDirection(direction)) {
    // An invalid direction gets a static scratch text, cleared on each such call, so a write to it
    // reaches no exit and is not seen by the next caller.
    static SharedText nowhere;
    nowhere.clear();
    return nowhere;
  }
  return texts_.Write()[direction];
}

bool ExitLeads(const EXITS& exits, int direction) {
  if (!ValidDirection(direction)) return false;
  return exits.exit[direction] != 0 || exits.exit_area[direction] != 0;
}

void AREA::ResetArea() {
  // A default AREA supplies the start values of the fields not reset to zero.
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
  // Fresh indexes make the next template lookup scan the prototype tables from the start.
  mob_index = TemplateIndex();
  obj_index = TemplateIndex();
}

namespace {
template <class T>
T* FindIn(std::map<int, T>& table, int key) {
  auto it = table.find(key);
  // find, not operator[], so a lookup never inserts a record.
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
  return a ? a->rooms.Find(room_number) : nullptr;
}

ROOM& RoomToWrite(int area_number, int room_number) {
  // Unlike FindRoom this uses operator[], which inserts a default area when the number names none.
  return ::areas[area_number].rooms[room_number];
}

MOB* FindMob(int uid) { return FindIn(mobs, uid); }

MobsFound::MobsFound() : found_(std::max(max_uid_mobs, 0)) {}

MOB* MobsFound::Find(int uid) {
  if (uid < 0 || uid >= static_cast<int>(found_.size())) return FindMob(uid);
  // Only a found pointer is kept, and a miss is looked up again next time; a cached pointer stays
  // valid while the mob stays in the map.
  MOB*& at = found_[uid];
  if (at == nullptr) at = FindMob(uid);
  return at;
}
OBJ* FindObj(int uid) { return FindIn(objs, uid); }

RACE* FindRace(int index) {
  if (index < 0 || index >= kol_races) return nullptr;
  return FindIn(races, index);
}

int RaceByName(const std::string& name) {
  for (int i = 0; i < kol_races; i++)
    if (RaceOrEmpty(i).name == name) return i;
  return -1;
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

namespace {
// The first prototype 0..count-1 of the table with that header number, found
// through the index. Prototypes past `indexed` join it first; a table that
// shrank (the object-file scratch area) or an entry no longer under its
// number has the index built again.
template <class T>
T* FindTemplate(std::map<int, T>& table, int count, TemplateIndex& index, int number) {
  auto by_number = [](const std::pair<int, int>& entry, int n) { return entry.first < n; };
  for (int attempt = 0; attempt < 2; ++attempt) {
    // A second attempt, or a table shorter than what was already indexed, starts from an empty
    // index.
    if (attempt > 0 || index.indexed > count) index = TemplateIndex();
    for (; index.indexed < count; ++index.indexed) {
      const T* entry = FindIn(table, index.indexed);
      if (!entry) continue;
      // Keys are visited upward and an existing number is not replaced, so each number maps to its
      // lowest key: numbers 7, 3, 7 at keys 0-2 give [(3,1),(7,0)].
      auto at = std::lower_bound(index.first.begin(), index.first.end(), entry->number, by_number);
      if (at == index.first.end() || at->first != entry->number)
        index.first.insert(at, {entry->number, index.indexed});
    }
    auto at = std::lower_bound(index.first.begin(), index.first.end(), number, by_number);
    if (at == index.first.end() || at->first != number) return nullptr;
    T* found = FindIn(table, at->second);
    // A prototype whose number changed since indexing fails this check and sends the search once
    // more through a full rebuild.
    if (found && found->number == number) return found;
  }
  return nullptr;
}
}  // namespace

MOB* FindMobTemplate(int area_number, int number) {
  AREA* a = FindArea(area_number);
  return a ? FindTemplate(a->mobs, a->kol_mobs, a->mob_index, number) : nullptr;
}

OBJ* FindObjTemplate(int area_number, int number) {
  AREA* a = FindArea(area_number);
  return a ? FindTemplate(a->objs, a->kol_objs, a->obj_index, number) : nullptr;
}

OBJ* FindObjTemplateInArea(int area_number, int number_in_area) {
  AREA* a = FindArea(area_number);
  if (!a) return nullptr;
  // Not indexed: a linear scan for the first prototype with that number_in_area.
  return FindFirst(a->objs, a->kol_objs,
                   [number_in_area](const OBJ& o) { return o.number_in_area == number_in_area; });
}

int AreaNumberAt(int index) {
  // Positions are bounded by ar; a position outside that range or missing from number_areas gives
  // 0.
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
const NAP& NapOrEmpty(int number) { return OrEmpty(FindNap(number)); }
