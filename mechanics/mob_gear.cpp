#include "mechanics/mob_gear.h"

#include "foundation/instances.h"
#include "foundation/lists.h"
#include "foundation/world.h"
#include "mechanics/bonuses.h"
#include "mechanics/saturate.h"
#include "mechanics/wear.h"
#include "output/messages.h"

namespace {

// "<mob> <verb> <object>." to everybody awake in the mob's room.
void SayToMobRoom(const MOB& m, int mob, const char* verb, int obj, bool prompt, bool newline) {
  SendToAllRoomEffects(-1, m.room, m.area,
                       ColoredMobToken(mob, CASE_NOMINATIVE) + " " + verb + " " +
                           ObjToken(obj, CASE_ACCUSATIVE) + ".",
                       prompt, newline);
}

}  // namespace

bool TestObjToSnarMob(int mob, int obj, bool /*verbose*/) {
  const MOB* m = FindMob(mob);
  const OBJ* o = FindObj(obj);
  if (m == nullptr || o == nullptr) return false;
  return static_cast<long long>(m->snaryajenie.ves_snar) + o->ves <= m->sila * 3000LL;
}

bool TestObjToInvMob(int mob, int obj, const std::string& source) {
  const MOB* m = FindMob(mob);
  const OBJ* o = FindObj(obj);
  if (m == nullptr || o == nullptr) return false;
  if (o->sit) return false;
  if (source == "room" && o->flags.find("ne_vzyat, ") != std::string::npos) return false;
  if (static_cast<long long>(m->inventar.ves) + o->ves > m->sila * 5000LL) return false;
  if (static_cast<long long>(m->inventar.vmest) + o->size > 1000) return false;
  return true;
}

int SnyatObjWithMob(int mob, int obj, int position, bool announce, bool prompt, bool newline) {
  MOB* m = FindMob(mob);
  const OBJ* o = FindObj(obj);
  if (obj == 0 || m == nullptr || o == nullptr) return position;
  if (!TestObjFromSnarMob(mob, obj, announce) || !TestObjToInvMob(mob, obj, "snar"))
    return position;

  for (int slot = 0; slot < NUM_WEAR_SLOTS; ++slot) {
    int* field = SnarSlot(m->snaryajenie, slot);
    if (*field == obj) *field = 0;
  }
  ListAppend(m->inventar.objs, m->inventar.kol_objs, obj);
  AddSaturated(m->snaryajenie.ves_snar, -static_cast<long long>(o->ves));
  AddSaturated(m->inventar.ves, o->ves);
  AddSaturated(m->inventar.vmest, o->size);

  if (announce) {
    SayToMobRoom(*m, mob, "снимает", obj, prompt, newline);
  }
  MinusParamsMobObj(mob, obj);
  return position - 1;
}

int OdetObjOnMob(int mob, int obj, int position, bool announce, bool prompt) {
  if (!TestObjToSnarMob(mob, obj, true)) return position;
  MOB* m = FindMob(mob);
  OBJ* o = FindObj(obj);

  const int slot = ChooseWearSlot(*o);
  const int occupant = SnarSlotValue(m->snaryajenie, slot);
  if (occupant != 0) SnyatObjWithMob(mob, occupant, 0, announce, false, true);

  int* field = SnarSlot(m->snaryajenie, slot);
  if (*field == 0) {
    *field = obj;
    o->area = 0;
    o->room = 0;
    if (announce) {
      SayToMobRoom(*m, mob, "одевает", obj, prompt, true);
    }
    PlusParamsMobObj(mob, obj);
  }
  return position - 1;
}
