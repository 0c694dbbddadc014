/*
 * Moves objects between a player's inventory, the floor of a room and containers, and keeps the
 * carried weight (ves) and volume (vmest) in step with the lists. VzyatObjPlayer and DropObjPlayer
 * each move one object: they check that the walked list holds it at the given position, run the
 * carry or capacity test, tell the room and the actor, update the inventory and take the entry out
 * of its source list. WalkItemList drives these actions over a list for a named or "Все" target
 * and continues from whatever index each action returns. The container walkers bind the container
 * and the carried flag into such an action. Dropping and re-prompting use the globals area and
 * room as the current place.
 */
#include "mechanics/carry.h"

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
#include "output/messages.h"

namespace {

// "<actor> <verb> <object><rest>" to everybody else in the actor's room.
void TellRoom(int slot, const char* verb, int obj, const std::string& rest, bool prompt) {
  SendToAllRoomMeEffects(
      slot,
      ColoredPlayerToken(slot, kNominative) + " " + verb + " " + ObjToken(obj, kAccusative) + rest,
      prompt, true);
}

// The actor's own line, without a full stop, and the bare line end when asked.
void TellActor(int slot, const std::string& text, bool blank_line) {
  SendString(slot, text, true);
  if (blank_line) SendString(slot, "", true);
}

// Appends the object to the inventory with its volume, and its weight unless
// the weight is carried already (out of a carried container).
void ToInventory(INVENTAR& inv, int obj, const OBJ& o, bool add_weight) {
  // Volume is always added. Weight is added only when add_weight is set, because a carried
  // container's weight already counts what it holds.
  ListAppend(inv.objs, inv.kol_objs, obj);
  AddSaturated(inv.vmest, o.size);
  if (add_weight) AddSaturated(inv.ves, o.ves);
}

// True when the list holds the object at that position.
bool Holds(const List<int>& list, int count, int index, int obj) {
  // An object uid of 0 never counts as held, so a 0 entry is never moved.
  return obj != 0 && ListGet(list, count, index) == obj;
}

}  // namespace

// The tests run in enum order and the first refusal wins. Weight is summed in 64 bits against sila
// * 5000: for sila 10 the limit is 50000, so inventory 49000 plus object 2000 gives 51000 and
// kCarryHeavy. The "ne_vzyat, " flag is only tested when the source is "room".
int CarryRefusal(const INVENTAR& inv, int sila, const OBJ& obj, const std::string& source) {
  if (obj.sit) return kCarryOccupied;
  if (source == "room" && obj.flags.find("ne_vzyat, ") != std::string::npos) return kCarryFixed;
  if (static_cast<long long>(inv.ves) + obj.ves > sila * 5000LL) return kCarryHeavy;
  if (static_cast<long long>(inv.vmest) + obj.size > 1000) return kCarryBulky;
  return kCarryOk;
}

bool TestObjToInvPlayer(int slot, int obj, const std::string& source) {
  const Player* p = FindPlayer(slot);
  const OBJ* o = FindObj(obj);
  if (p == nullptr || o == nullptr) return false;
  std::string refusal;
  switch (CarryRefusal(p->inventar, p->sila_n, *o, source)) {
    case kCarryOk: return true;
    case kCarryOccupied: refusal = "На " + o->name_6 + " кто-то находится."; break;
    case kCarryFixed: refusal = o->name_4 + " нельзя взять."; break;
    case kCarryHeavy: refusal = "У тебя не хватает сил поднять " + o->name_4 + "."; break;
    // The default case covers kCarryBulky, the only result left.
    default: refusal = o->name_1 + " не вмещается тебе в карманы."; break;
  }
  SendString(slot, refusal, true);
  return false;
}

int VzyatObjPlayer(int slot, int obj, int index, bool roomPrompt, bool blankLine, int container,
                   bool carried) {
  Player* p = FindPlayer(slot);
  const OBJ* o = FindObj(obj);
  const OBJ* box = container != 0 ? FindObj(container) : nullptr;
  bool held = false;
  if (p != nullptr && o != nullptr) {
    if (container != 0) {
      // The container branch only checks membership when the container object exists, so a missing
      // container is logged as misplaced.
      held = box != nullptr && Holds(box->container->objs, box->container->size_inv, index, obj);
    } else if (const ROOM* from = FindRoom(o->area, o->room)) {
      // The floor removal takes the object out of the room its own place names.
      held = Holds(from->objs, from->kol_objs, index, obj);
    }
  }
  // Returning the index unchanged tells the walker that nothing left the list, so it moves on to
  // the next entry.
  if (!held) {
    LogMisplacedObj("VzyatObjPlayer", slot, obj, index);
    return index;
  }
  // The source is "room" for container takes too, so a "ne_vzyat" object is also refused out of a
  // container.
  if (!TestObjToInvPlayer(slot, obj, "room")) return index;

  if (container == 0) {
    TellRoom(slot, "поднимает", obj, ".", roomPrompt);
    TellActor(slot, "Ты поднимаешь " + o->name_4, blankLine);
    ToInventory(p->inventar, obj, *o, true);
    DeleteObjWithRoom(index, obj);
  } else {
    TellRoom(slot, "берет", obj, " из " + ObjToken(container, kGenitive) + ".", roomPrompt);
    TellActor(slot, "Ты берешь " + o->name_4 + " из " + box->name_2, blankLine);
    // A carried container's weight held the object already.
    ToInventory(p->inventar, obj, *o, !carried);
    DeleteObjFromContainer(index, container, obj);
  }
  // The entry at index is gone, so returning index - 1 lets the walker's ++ land on the entry that
  // slid into its place. For example, removing position 2 returns 1, and the loop then reads
  // position 2 again, which now holds the former third entry.
  return index - 1;
}

int DropObjPlayer(int slot, int obj, int index, bool roomPrompt, bool blankLine, int container,
                  bool carried) {
  Player* p = FindPlayer(slot);
  OBJ* o = FindObj(obj);
  OBJ* box = container != 0 ? FindObj(container) : nullptr;
  // A container uid that names no object is treated like a misplaced object: the action is logged
  // and nothing is done.
  if (p == nullptr || o == nullptr || (container != 0 && box == nullptr) ||
      !Holds(p->inventar.objs, p->inventar.kol_objs, index, obj)) {
    LogMisplacedObj("DropObjPlayer", slot, obj, index);
    return index;
  }
  if (!TestObjFromInvPlayer(slot, obj)) return index;

  if (container == 0) {
    TellRoom(slot, "бросает", obj, ".", roomPrompt);
    TellActor(slot, "Ты бросаешь " + o->name_4, blankLine);
    DeleteObjFromInvPlayer(slot, index);
    // The floor is the room named by the globals, not the player's stored place, and ObjToRoom
    // also renames the object's own place there.
    ObjToRoom(obj, ::area, ::room);
    return index - 1;
  }
  // Capacity is free space against size. With vmest 100 and vmest_n 80, an object of size 30 gives
  // 110 > 100, so it is refused and the index is returned unchanged.
  if (static_cast<long long>(box->container->vmest_n) + o->size > box->container->vmest) {
    SendString(slot, o->name_1 + " не влазит в " + box->name_4 + ".", true);
    return index;
  }
  TellRoom(slot, "кладет", obj, " в " + ObjToken(container, kAccusative) + ".", roomPrompt);
  TellActor(slot, "Ты кладешь " + o->name_4 + " в " + box->name_4, blankLine);
  DeleteObjFromInvPlayer(slot, index);
  // Inside a carried container the weight stays carried, the volume does not.
  if (carried) AddSaturated(p->inventar.ves, o->ves);
  ObjToContainer(container, obj);
  return index - 1;
}

// Found nothing is reported only when no entry matched at all. A "Все" walk whose every action was
// refused still counts as found, so it prints nothing here.
void WalkItemsAndReport(int slot, const List<int>& list, const int& count, const std::string& name,
                        int skip, const ItemAction& action, const std::string& nothing_there) {
  const NumberName target = SplitNumberName(name);
  const ItemWalk walk = WalkItemList(slot, list, count, target, skip, action);
  if (walk.moved) RepromptRoom(slot);
  if (walk.found == WalkFound::kNothing)
    SendString(slot, TestNameAll(target) ? nothing_there : "Здесь этого не видно.", true);
}

void VzyatObjFromContainerPlayer(int slot, int container, const std::string& name, bool carried) {
  const OBJ* box = FindObj(container);
  if (box == nullptr || box->type != "container") return;
  WalkItemsAndReport(
      slot, box->container->objs, box->container->size_inv, name, 0,
      [&](int uid, int index, bool bulk) {
        // Bulk actions send their room lines without prompts. The walk then re-prompts the room
        // once through RepromptRoom, and only when something moved.
        return VzyatObjPlayer(slot, uid, index, !bulk, false, container, carried);
      },
      "В " + box->name_6 + " ничего нет.");
}

void DropObjToContainerFromInvPlayer(int slot, int container, const std::string& name,
                                     bool carried) {
  const OBJ* box = FindObj(container);
  const Player* p = FindPlayer(slot);
  if (box == nullptr || p == nullptr || box->type != "container") return;
  // The container is passed as skip so that a carried container is never put into itself.
  WalkItemsAndReport(
      slot, p->inventar.objs, p->inventar.kol_objs, name, container,
      [&](int uid, int index, bool bulk) {
        return DropObjPlayer(slot, uid, index, !bulk, false, container, carried);
      },
      "в " + box->name_3 + " ничего нет.");
}

void ObjToRoom(int obj, int area_number, int room_number) {
  OBJ* o = FindObj(obj);
  if (o == nullptr) return;
  ROOM& r = RoomToWrite(area_number, room_number);
  o->area = area_number;
  o->room = room_number;
  // Writing the object's area and room keeps it findable by VzyatObjPlayer, which looks the object
  // up in the room its own place names.
  ListAppend(r.objs, r.kol_objs, obj);
}

ItemWalk WalkItemList(int slot, const List<int>& list, const int& count, const NumberName& target,
                      int skip, const ItemAction& action) {
  ItemWalk walk;
  const bool all = TestNameAll(target);
  int ordinal = target.number;
  // The count is a reference and is re-read at each step because actions shrink the list. In the
  // "Все" branch p becomes the returned index: with entries a, b, c all taken, p goes 0 → -1 → 0 →
  // -1 …, each time reading the entry that moved to 0.
  for (int p = 0; p < count; ++p) {
    const int uid = ListGet(list, count, p);
    // A contents entry of 0 is a prototype number that made nothing.
    if (uid == 0 || uid == skip || !TestDostupObj(slot, uid)) continue;
    if (all) {
      const int next = action(uid, p, true);
      if (next == p - 1) walk.moved = true;
      walk.found = WalkFound::kAll;
      p = next;
    } else if (TestNameObj(uid, target.name) && TakeMatch(ordinal)) {
      // The single action's result is ignored and moved stays false, because that action was
      // called with bulk false and has already prompted the room itself.
      action(uid, p, false);
      walk.found = WalkFound::kOne;
      break;
    }
  }
  return walk;
}

// An empty text with the prompt flag re-sends only the prompts; the globals area and room pick the
// room.
void RepromptRoom(int slot) { SendToAllRoomEffects(slot, ::room, ::area, "", true, false); }

void LogMisplacedObj(const char* action, int slot, int obj, int index) {
  TypeString(std::string(action) + ": object " + itos(obj) + " is not at position " + itos(index) +
                 " of its list (slot " + itos(slot) + "); nothing done\n",
             true);
}
