// Corpses of dead characters and mobs.
#include "foundation/corpses.h"

#include <string>

#include "foundation/create.h"
#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/saturate.h"
#include "foundation/uid_lists.h"
#include "foundation/world.h"

namespace {
// The corpse's names and texts; colour is "W" for a character, "Y" for a mob.
int NewCorpse(const std::string& genitive, const char* colour, int at_area, int at_room) {
  const int u = NewObjInstance(OBJ());
  OBJ& corpse = objs[u];
  const std::string name = std::string("{") + colour + genitive + "{w";
  corpse.name_1 = "Труп " + name;
  corpse.name_2 = "Трупа " + name;
  corpse.name_3 = "Трупу " + name;
  corpse.name_4 = "Труп " + name;
  corpse.name_5 = "Трупом " + name;
  corpse.name_6 = "Трупе " + name;
  corpse.name_room = "Труп " + name + " лежит здесь";
  corpse.kol_desk = 0;
  ListAppend(corpse.desk, corpse.kol_desk, std::string("Обычный труп."));
  corpse.area = at_area;
  corpse.room = at_room;
  corpse.sost = 100;
  corpse.level = 0;
  corpse.type = "container";
  corpse.container.Write().vmest = 1000;
  // Its free places as the readers give every object: a carried corpse then
  // loads back as it was saved.
  corpse.kol_mest_n = corpse.kol_mest;
  corpse.number_area = 0;
  corpse.number_in_area = 0;
  return u;
}
}  // namespace

int CreateTrupPlayer(int slot) {
  const Player* p = FindPlayer(slot);
  if (!p) return 0;
  const int u = NewCorpse(p->name_2, "W", p->area, p->room);
  OBJ& corpse = objs[u];
  corpse.ves = p->ves_n;
  corpse.size = p->size_n;
  return u;
}

int CreateTrupMob(int mob_uid) {
  const MOB* m = FindMob(mob_uid);
  if (!m) return 0;
  const int u = NewCorpse(m->name_2, "Y", m->area, m->room);
  OBJ& corpse = objs[u];
  corpse.ves = m->ves;
  corpse.size = m->size;
  for (int i = 0; i < m->inventar.kol_objs; ++i)
    ObjToContainer(u, ListGet(m->inventar.objs, m->inventar.kol_objs, i));
  for (int slot = 0; slot < NUM_WEAR_SLOTS; ++slot) {
    const int worn = SnarSlotValue(m->snaryajenie, slot);
    if (worn == 0) continue;
    AddSaturated(corpse.container.Write().vmest, ObjOrEmpty(worn).size);
    ObjToContainer(u, worn);
  }
  return u;
}
