/*
 * Chooses the wear slot of an object and moves objects between a player's inventory and equipment.
 * ChooseWearSlot feeds WearSlotFor, which OdetObjOnPlayer uses to find the field to fill. With
 * replace, OdetObjOnPlayer first calls SnyatObjWithPlayer, which moves the occupant back through
 * WornToInventory. Putting on is gated by WornWeightAllows against ves_snar. Bonuses are added or
 * taken after each move. SpecialSnyatFunction is one slot's step of a by-name walk over the worn
 * slots.
 */
#include "mechanics/wear.h"

#include <string>

#include "foundation/access.h"
#include "foundation/lists.h"
#include "foundation/log.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/saturate.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "foundation/uid_lists.h"
#include "foundation/world.h"
#include "mechanics/bonuses.h"
#include "mechanics/carry.h"
#include "mechanics/targets.h"
#include "output/messages.h"

namespace {

struct TypeSlot {
  const char* type;
  int slot;
};

// In the order they are tested; the first match wins.
const TypeSlot kTypeSlots[] = {
    {"корона", WEAR_GOLOVA},
    {"шапка", WEAR_GOLOVA},
    {"шлем", WEAR_GOLOVA},
    {"свет", WEAR_OSVESHENIE},
    {"плащ", WEAR_PLECHI},
    {"наплечники", WEAR_PLECHI},
    {"ботинки", WEAR_STUPNI},
    {"сапоги", WEAR_STUPNI},
    {"кружится", WEAR_LETAET},
    {"наколенники", WEAR_NOGI},
    {"шорты", WEAR_BEDRA},
    {"штаны", WEAR_BEDRA},
    {"кольчуга", WEAR_TELO},
    {"рубаха", WEAR_TELO},
    {"ожерелье", WEAR_SHEYA},
    {"копье", WEAR_ORUG_P},
    {"двуручное копье", WEAR_ORUG_P},
    {"меч", WEAR_ORUG_P},
    {"двуручный меч", WEAR_ORUG_P},
    {"молот", WEAR_ORUG_P},
    {"двуручный молот", WEAR_ORUG_P},
    {"цеп", WEAR_ORUG_P},
    {"двуручный цеп", WEAR_ORUG_P},
    {"кастет", WEAR_ORUG_P},
    {"кинжал", WEAR_ORUG_P},
    {"двуручный кинжал", WEAR_ORUG_P},
    {"лук", WEAR_ORUG_P},
    {"двуручный лук", WEAR_ORUG_P},
    {"щит", WEAR_ORUG_L},
};

}  // namespace

// what_to_snar outranks the type. An object whose what_to_snar names no slot goes to ruki even if
// its type is "шлем".
int ChooseWearSlot(const OBJ& obj) {
  if (!obj.what_to_snar.empty()) {
    int slot = WearSlotByName(obj.what_to_snar);
    return slot < 0 ? WEAR_RUKI : slot;
  }
  for (const TypeSlot& t : kTypeSlots) {
    // Types are compared whole, so a type that equals no row, such as one with an extra word,
    // falls to ruki.
    if (obj.type == t.type) return t.slot;
  }
  return WEAR_RUKI;
}

// The reference points into the wearer's own equipment, so writing through it changes what he
// wears.
int& WearSlotFor(SNARYAJENIE& wearer, const OBJ& obj) {
  return *SnarSlot(wearer, ChooseWearSlot(obj));
}

bool WornWeightAllows(const SNARYAJENIE& snar, int sila, const OBJ& obj) {
  // Taking the sum in 64 bits keeps ves_snar + ves from overflowing. With sila 10 the limit is
  // 30000: at ves_snar 29000, ves 1000 passes and ves 1001 fails.
  return static_cast<long long>(snar.ves_snar) + obj.ves <= sila * 3000LL;
}

void WornToInventory(SNARYAJENIE& snar, INVENTAR& inv, int obj, const OBJ& o) {
  // Every slot is scanned, not just the first, so an object recorded in two slots leaves none
  // behind.
  for (int slot = 0; slot < NUM_WEAR_SLOTS; ++slot) {
    int* field = SnarSlot(snar, slot);
    if (*field == obj) *field = 0;
  }
  ListAppend(inv.objs, inv.kol_objs, obj);
  AddSaturated(snar.ves_snar, -static_cast<long long>(o.ves));
  AddSaturated(inv.ves, o.ves);
  AddSaturated(inv.vmest, o.size);
}

namespace {

// "<wearer> <verb> <object>." to the others in his room, then his own line.
void TellWear(int slot, const char* room_verb, const char* own_verb, const OBJ& o, int obj,
              bool prompt_room) {
  SendToAllRoomMeEffects(slot,
                         ColoredPlayerToken(slot, kNominative) + " " + room_verb + " " +
                             ObjToken(obj, kAccusative) + ".",
                         prompt_room, true);
  SendString(slot, std::string(own_verb) + " " + o.name_4 + ".", true);
}

bool Worn(const SNARYAJENIE& snar, int obj) {
  for (int slot = 0; slot < NUM_WEAR_SLOTS; ++slot)
    if (SnarSlotValue(snar, slot) == obj) return true;
  return false;
}

}  // namespace

bool TestObjToSnarPlayer(int slot, int obj, bool verbose) {
  const Player* p = FindPlayer(slot);
  const OBJ* o = FindObj(obj);
  if (p == nullptr || o == nullptr) return false;
  if (WornWeightAllows(p->snaryajenie, p->sila, *o)) return true;
  if (verbose) SendString(slot, "У тебя не хватает сил удержать " + o->name_4 + ".", true);
  return false;
}

int OdetObjOnPlayer(int slot, int obj, int position, bool replace, bool announce,
                    bool prompt_room) {
  Player* p = FindPlayer(slot);
  OBJ* o = FindObj(obj);
  // The position must hold obj. On a mismatch the error is logged and the position comes back
  // unchanged, as for an object not put on.
  if (p == nullptr || o == nullptr ||
      ListGet(p->inventar.objs, p->inventar.kol_objs, position) != obj) {
    LogMisplacedObj("OdetObjOnPlayer", slot, obj, position);
    return position;
  }
  if (!TestObjToSnarPlayer(slot, obj, true)) return position;

  int& field = WearSlotFor(p->snaryajenie, *o);
  // If taking off is refused, the field still holds the occupant, and the next line leaves obj in
  // the inventory.
  if (field != 0 && replace) SnyatObjWithPlayer(slot, field, announce, false);
  if (field != 0) return position;

  field = obj;
  // A worn object is held in no area or room.
  o->area = 0;
  o->room = 0;
  if (announce) TellWear(slot, "одевает", "Ты одеваешь", *o, obj, prompt_room);
  PlusParamsPlayerObj(slot, obj);
  // Taking the occupant off appended it at the end: the position still holds obj.
  DeleteObjFromInvPlayer(slot, position);
  // One below position, since the entry at position has just been removed from the inventory.
  return position - 1;
}

void SnyatObjWithPlayer(int slot, int obj, bool announce, bool prompt_room) {
  if (obj == 0) return;
  Player* p = FindPlayer(slot);
  const OBJ* o = FindObj(obj);
  // A uid worn on no slot only logs, so nothing is moved and no bonus is taken.
  if (p == nullptr || o == nullptr || !Worn(p->snaryajenie, obj)) {
    TypeString("SnyatObjWithPlayer: object " + itos(obj) + " is worn on no slot of slot " +
                   itos(slot) + "; nothing done\n",
               true);
    return;
  }
  if (!TestObjFromSnarPlayer(slot, obj, announce) || !TestObjToInvPlayer(slot, obj, "snar")) return;

  WornToInventory(p->snaryajenie, p->inventar, obj, *o);
  if (announce) TellWear(slot, "снимает", "Ты снимаешь", *o, obj, prompt_room);
  // Bonuses are taken only once the object has left every slot.
  MinusParamsPlayerObj(slot, obj);
}

void SpecialSnyatFunction(int slot, int obj, const std::string& name, int& bulk, WalkFound& found,
                          int& ordinal, bool announce) {
  // Empty or unperceived slots neither take off nor use up the ordinal.
  if (obj == 0 || !TestDostupObj(slot, obj)) return;
  if (name == "Все") {
    SnyatObjWithPlayer(slot, obj, announce, false);
    found = WalkFound::kAll;
    bulk = -2;
    return;
  }
  if (!TestNameObj(obj, name)) return;
  // With "2.кольцо" and rings in two slots, the first ring lowers the ordinal to 1 and the second
  // is taken off. Later matches find it at 0 or below and are left on.
  if (ordinal == 1) {
    // A single take-off prompts the room, while the "Все" sweep does not.
    SnyatObjWithPlayer(slot, obj, announce, true);
    found = WalkFound::kOne;
  }
  // The fall saturates, so matches past the selected one cannot wrap the ordinal below INT_MIN.
  AddSaturated(ordinal, -1);
}
