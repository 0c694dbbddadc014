/*
 * Dresses and undresses mobs. OdetObjOnMob checks the worn weight, frees the chosen slot through
 * SnyatObjWithMob, puts the object in and adds its bonuses. SnyatObjWithMob moves a worn object to
 * the inventory and takes its bonuses off. Room lines go out only when announce is set.
 */
#include "mechanics/mob_gear.h"

#include "foundation/access.h"
#include "foundation/obj.h"
#include "foundation/records.h"
#include "foundation/world.h"
#include "mechanics/bonuses.h"
#include "mechanics/carry.h"
#include "mechanics/wear.h"
#include "output/messages.h"

namespace {

// "<mob> <verb> <object>." to everybody awake in the mob's room.
void SayToMobRoom(const MOB& m, int mob, const char* verb, int obj, bool prompt, bool newline) {
  SendToAllRoomEffects(
      -1, m.room, m.area,
      ColoredMobToken(mob, kNominative) + " " + verb + " " + ObjToken(obj, kAccusative) + ".",
      prompt, newline);
}

}  // namespace

bool TestObjToSnarMob(int mob, int obj, bool /*verbose*/) {
  const MOB* m = FindMob(mob);
  const OBJ* o = FindObj(obj);
  if (m == nullptr || o == nullptr) return false;
  // The mob's sila alone sets the limit; verbose is not used.
  return WornWeightAllows(m->snaryajenie, m->sila, *o);
}

bool TestObjToInvMob(int mob, int obj, const std::string& source) {
  const MOB* m = FindMob(mob);
  const OBJ* o = FindObj(obj);
  if (m == nullptr || o == nullptr) return false;
  return CarryRefusal(m->inventar, m->sila, *o, source) == kCarryOk;
}

int SnyatObjWithMob(int mob, int obj, int position, bool announce, bool prompt, bool newline) {
  MOB* m = FindMob(mob);
  const OBJ* o = FindObj(obj);
  if (obj == 0 || m == nullptr || o == nullptr) return position;
  // Removal needs both the unwear test and room in the inventory, the latter tested as a take from
  // source "snar".
  if (!TestObjFromSnarMob(mob, obj, announce) || !TestObjToInvMob(mob, obj, "snar"))
    return position;

  WornToInventory(m->snaryajenie, m->inventar, obj, *o);

  if (announce) {
    SayToMobRoom(*m, mob, "снимает", obj, prompt, newline);
  }
  MinusParamsMobObj(mob, obj);
  return position - 1;
}

int OdetObjOnMob(int mob, int obj, int position, bool announce, bool prompt) {
  // A false result also covers an unknown mob or object, so both pointers below are non-null.
  if (!TestObjToSnarMob(mob, obj, true)) return position;
  MOB* m = FindMob(mob);
  OBJ* o = FindObj(obj);

  const int slot = ChooseWearSlot(*o);
  const int occupant = SnarSlotValue(m->snaryajenie, slot);
  // The occupant leaves with the prompt off, and its position result is discarded.
  if (occupant != 0) SnyatObjWithMob(mob, occupant, 0, announce, false, true);

  int* field = SnarSlot(m->snaryajenie, slot);
  // The object goes on only if the slot is empty after that removal.
  if (*field == 0) {
    *field = obj;
    // A worn object lies in no room.
    o->area = 0;
    o->room = 0;
    if (announce) {
      SayToMobRoom(*m, mob, "одевает", obj, prompt, true);
    }
    PlusParamsMobObj(mob, obj);
  }
  return position - 1;
}
