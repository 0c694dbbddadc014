#include "mechanics/mobs.h"

#include <string>

#include "foundation/create.h"
#include "foundation/lists.h"
#include "foundation/log.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/send.h"
#include "foundation/uid_lists.h"
#include "foundation/world.h"
#include "mechanics/mob_gear.h"
#include "output/messages.h"

namespace {

// Carried numbers become objects of the area. A number that names no object
// prototype is dropped, never left to be taken for an object uid; the carried
// totals then follow the objects that remain.
void CreateInventory(MOB& m, int area_number) {
  INVENTAR& inv = m.inventar;
  bool dropped = false;
  for (int i = 0; i < inv.kol_objs;) {
    const int number = ListGet(inv.objs, inv.kol_objs, i);
    const int uid = CreateObj(area_number, number);
    if (uid == 0) {
      TypeString("Area " + std::to_string(area_number) + ", mob " + std::to_string(m.number) +
                     ": carried object " + std::to_string(number) +
                     " names no object of the area, dropped\n",
                 false);
      ListRemove(inv.objs, inv.kol_objs, i);
      dropped = true;
      continue;
    }
    OBJ* o = FindObj(uid);
    o->area = 0;
    o->room = 0;
    inv.objs.Write(i) = uid;
    ++i;
  }
  if (dropped) RecountInventar(inv);
}

}  // namespace

int CreateMob(int area_number, int number) {
  if (number == 0) return 0;
  const MOB* proto = FindMobTemplate(area_number, number);
  if (proto == nullptr) return 0;

  // Built once from the prototype, as CopyMob makes it of a fresh record.
  const int uid = max_uid_mobs;
  MOB& m = mobs.insert_or_assign(mobs.end(), uid, *proto)->second;
  m.uid = 0;
  m.moved = 0;

  CreateInventory(m, area_number);

  // Prototype slots are worn as they stand: no bonuses, ves_snar as given.
  for (int slot = 0; slot < NUM_WEAR_SLOTS; ++slot) {
    int* field = SnarSlot(m.snaryajenie, slot);
    *field = *field == 0 ? 0 : CreateObj(area_number, *field);
  }

  m.uid = uid;
  max_uid_mobs = uid + 1;
  number_mobs[mo] = uid;
  ++mo;

  // The snar list is put on with its bonuses and weight.
  for (int i = 0; i < m.kol_snar; ++i) {
    const int obj = CreateObj(area_number, ListGet(m.snar, m.kol_snar, i));
    if (obj != 0) OdetObjOnMob(uid, obj, 0, false, true);
  }
  return uid;
}

void Repop(int area_number, int slot) {
  MobsFound found;
  Repop(area_number, slot, found);
}

void Repop(int area_number, int slot, MobsFound& found) {
  AREA* a = FindArea(area_number);
  if (a == nullptr) return;
  ForEachRoomOfArea(*a, [a, area_number, &found](ROOM& rm, int) {
    for (int e = 0; e < rm.kol_repop; ++e) {
      const int last = ListGet(rm.repop_mobs, rm.kol_repop, e);
      const MOB* standing = last != 0 ? found.Find(last) : nullptr;
      // A uid that names no mob reads as the empty record, which stands in area 0.
      if (last != 0 && (standing != nullptr ? standing->area : 0) == a->number) continue;
      const int u = CreateMob(area_number, ListGet(rm.repop_numbers, rm.kol_repop, e));
      if (u == 0) continue;
      ListAppend(rm.mobs, rm.kol_mobs, u);
      MOB* m = FindMob(u);
      m->room = rm.number;
      m->area = a->number;
      rm.repop_mobs.Write(e) = u;
    }
  });
  SendToAllAre(slot, area_number, a->message_update);
  if (slot != -1) SendString(slot, a->message_update, true);
}
