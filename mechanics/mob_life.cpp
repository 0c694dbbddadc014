#include "mechanics/mob_life.h"

#include <algorithm>
#include <string>

#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/random.h"
#include "foundation/saturate.h"
#include "foundation/world.h"
#include "mechanics/combat.h"
#include "output/messages.h"
#include "output/room_view.h"

namespace {

template <class Visit>
void ForEachRoom(int area_number, Visit visit) {
  if (AREA* a = FindArea(area_number)) ForEachRoomOfArea(*a, visit);
}

// The slots whose players stand in the area, as the room broadcasts pick
// them (whether in the game or not).
std::vector<int> SlotsInArea(int area_number) {
  std::vector<int> slots;
  for (int slot = 0; slot < MAX_PLAYERS; ++slot)
    if (players[slot].area == area_number) slots.push_back(slot);
  return slots;
}

// Whether a broadcast to that room of the area would reach anybody: a text
// nobody reads is not built.
bool AnyStandsIn(const std::vector<int>& slots_in_area, int room_number) {
  for (int slot : slots_in_area)
    if (players[slot].room == room_number) return true;
  return false;
}

// The hour's gain of a mob's hp, mana and mv by its position.
int RegenerationBySost(const std::string& sost) {
  if (sost == "normal") return 5;
  if (sost == "sit") return 10;
  if (sost == "sleep") return 15;
  return 0;
}

void Regenerate(MOB& m) {
  const int gain = RegenerationBySost(m.sost);
  AddSaturated(m.hp, gain);
  AddSaturated(m.mana, gain);
  AddSaturated(m.mv, gain);
  m.hp = std::min(m.hp, m.hpmax);
  m.mana = std::min(m.mana, m.manamax);
  m.mv = std::min(m.mv, m.mvmax);
}

// A mob that dies leaves the list: the one moving into its place is next.
void MobsParamRoom(ROOM& rm, MobsFound& found) {
  for (int i = 0; i < rm.kol_mobs;) {
    const int uid = ListGet(rm.mobs, rm.kol_mobs, i);
    MOB* m = found.Find(uid);
    if (m != nullptr && !m->dead) {
      Regenerate(*m);
      if (m->hp < 1) MobDeath(uid);
    }
    if (ListGet(rm.mobs, rm.kol_mobs, i) == uid) ++i;
  }
}

// Leaves by the exit in `direction` to the room `to` of the same area (`home`,
// the area of that number). False when that room does not exist: the mob
// then stays where it is.
bool MoveMob(AREA& home, int area_number, ROOM& from, int position, int uid, MOB& m, int direction,
             const std::vector<int>& slots_in_area) {
  const int to_number = from.exits.exit[direction];
  ROOM* to = home.rooms.Find(to_number);
  if (to == nullptr) return false;
  ListRemove(from.mobs, from.kol_mobs, position);
  m.area = area_number;
  m.room = to_number;
  ListAppend(to->mobs, to->kol_mobs, uid);
  const bool seen_leaving = AnyStandsIn(slots_in_area, from.number);
  const bool seen_coming = AnyStandsIn(slots_in_area, to_number);
  if (seen_leaving || seen_coming) {
    const std::string name = ColoredMobToken(uid, kNominative) + " ";
    if (seen_leaving)
      SendToAllRoomEffects(-1, from.number, area_number,
                           name + TextGoEffectsMobs(uid, "out", direction) + ".", false, true);
    if (seen_coming)
      SendToAllRoomEffects(-1, to_number, area_number,
                           name + TextGoEffectsMobs(uid, "to", direction) + ".", false, true);
  }
  m.moved = 1;
  to->mob_arrived = 1;
  from.mob_left = 1;
  return true;
}

// Each mob of the room that may leave takes a usable exit, or stays.
void MobsGoRoom(AREA& home, int area_number, ROOM& rm, MobsFound& found,
                const std::vector<int>& slots_in_area) {
  for (int i = 0; i < rm.kol_mobs;) {
    const int uid = ListGet(rm.mobs, rm.kol_mobs, i);
    MOB* m = found.Find(uid);
    if (m != nullptr && m->dead) m = nullptr;
    // Held by a fight, already moved this hour, or killed: it stays, drawing nothing.
    if (m == nullptr || m->flags.find("ne_hodit, ") != std::string::npos || m->moved != 0) {
      ++i;
      continue;
    }
    int directions[NUM_DIRECTIONS];
    const int k = UsableExits(rm.exits, directions);
    if (k == 0) {
      ++i;
      continue;
    }
    const int r = Random(k + 1);
    if (r == k || !MoveMob(home, area_number, rm, i, uid, *m, directions[r], slots_in_area)) {
      ++i;
      continue;
    }
    if (ListGet(rm.mobs, rm.kol_mobs, i) == uid) ++i;
  }
}

void MobsParamWith(MobsFound& found) {
  for (int a : MobAreasInProcess())
    ForEachRoom(a, [&found](ROOM& rm, int) { MobsParamRoom(rm, found); });
}

void MobsGoWith(MobsFound& found) {
  for (int a : MobAreasInProcess()) {
    AREA* home = FindArea(a);
    if (home == nullptr) continue;
    const std::vector<int> slots_in_area = SlotsInArea(a);
    ForEachRoomOfArea(*home, [&found](ROOM& rm, int) {
      rm.mob_arrived = 0;
      rm.mob_left = 0;
      for (int i = 0; i < rm.kol_mobs; ++i)
        if (MOB* m = found.Find(ListGet(rm.mobs, rm.kol_mobs, i))) m->moved = 0;
    });
    ForEachRoomOfArea(*home,
                      [&](ROOM& rm, int) { MobsGoRoom(*home, a, rm, found, slots_in_area); });
    // The prompts go only to slots standing in the rooms: with none, the
    // walk would send nothing.
    if (slots_in_area.empty()) continue;
    ForEachRoomOfArea(*home, [a, &slots_in_area](ROOM& rm, int number) {
      if ((rm.mob_arrived == 1 || rm.mob_left == 1) && AnyStandsIn(slots_in_area, number))
        SendToAllRoomEffects(-1, number, a, "", true, false);
    });
  }
}

}  // namespace

std::vector<int> MobAreasInProcess() {
  std::vector<int> chosen;
  if (world.area_in_process == 1) {
    for (int i = 0; i < ar; ++i) chosen.push_back(AreaNumberAt(i));
  } else if (world.area_in_process == 0) {
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
      if (!TestInGame(slot)) continue;
      const int a = players[slot].area;
      if (std::find(chosen.begin(), chosen.end(), a) == chosen.end()) chosen.push_back(a);
    }
  }
  return chosen;
}

int UsableExits(const EXITS& exits, int directions[NUM_DIRECTIONS]) {
  int k = 0;
  for (int d = 0; d < NUM_DIRECTIONS; ++d)
    if (exits.exit[d] != 0 && DoorPasses(exits.door[d])) directions[k++] = d;
  return k;
}

void MobsParam() {
  MobsFound found;
  MobsParamWith(found);
}

void MobsGo() {
  MobsFound found;
  MobsGoWith(found);
}

void MobsHour(MobsFound& found) {
  MobsParamWith(found);
  MobsGoWith(found);
}
