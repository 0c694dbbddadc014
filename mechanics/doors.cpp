/*
 * Opens, closes, locks and unlocks the lids of vessels, portals and containers. door_verbs gives
 * each verb's resulting state and whether it needs a key, and kLidAnswers gives each verb's
 * refusal per door state. WorkDoorObj picks the door field by the object's type, then TestDoorVerb
 * applies the refusals in a fixed order. When the verb is allowed, the room and the actor are told
 * and the new state is written last.
 */
#include "mechanics/doors.h"

#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "output/messages.h"

// Rows are indexed by DoorVerbKind, so the row order must match the enum.
const DoorVerb door_verbs[kNumDoorVerbs] = {
    {DOOR_CLOSED, DOOR_OPEN, false, "открывает", "Ты открываешь "},
    {DOOR_OPEN, DOOR_CLOSED, false, "закрывает", "Ты закрываешь "},
    {DOOR_CLOSED, DOOR_LOCKED, true, "запирает", "Ты запираешь "},
    {DOOR_LOCKED, DOOR_CLOSED, true, "отпирает", "Ты отпираешь "},
};

namespace {

// The answers of an object's lid, by verb and state (1 open, 2 closed,
// 3 locked). Locking tests the lock before it says the lid is locked already;
// unlocking says a closed lid is unlocked already whatever its lock.
const DoorAnswers kLidAnswers[kNumDoorVerbs] = {
    {{nullptr, "Тут открыто.", nullptr, "Тут заперто."}, {}},
    {{nullptr, nullptr, "тут закрыто.", "тут закрыто."}, {}},
    {{nullptr, "Тут открыто.", nullptr, "Здесь уже заперто."}, {false, false, true, true}},
    {{nullptr, "Тут открыто.", "Здесь уже отперто.", nullptr}, {false, false, false, true}},
};

// A key fits when its number_in_area equals the lock's key and its area equals key_area. An area
// of 0 on the key is read as the global current area.
bool KeyFits(int uid, int key, int key_area) {
  const OBJ* o = FindObj(uid);
  if (o == nullptr || o->number_in_area != key) return false;
  return (o->number_area != 0 ? o->number_area : ::area) == key_area;
}

}  // namespace

// The refusals come in this order: a state outside 1..3, then a missing lock, then the state's
// answer text, then a missing key. Whether the verb acts is decided by the answers table alone.
// Locking a locked door whose key is 0 answers "Здесь нет замка." because lock_first is set there.
// Unlocking a closed door with key 0 answers "Здесь уже отперто.".
bool TestDoorVerb(int slot, const DoorVerb& verb, const DoorAnswers& answers, int door, int key,
                  int key_area, const std::string& no_door) {
  if (door < DOOR_OPEN || door > DOOR_LOCKED) {
    SendString(slot, no_door, true);
    return false;
  }
  const bool acts = answers.text[door] == nullptr;
  if ((answers.lock_first[door] || (acts && verb.needs_key)) && key == 0) {
    SendString(slot, "Здесь нет замка.", true);
    return false;
  }
  if (!acts) {
    SendString(slot, answers.text[door], true);
    return false;
  }
  if (verb.needs_key && FindKeyPlayer(slot, key, key_area) == 0) {
    SendString(slot, "У тебя нет ключа.", true);
    return false;
  }
  return true;
}

int FindKeyPlayer(int slot, int key, int key_area) {
  const Player* p = FindPlayer(slot);
  // A lock numbered 0 has no key, so no search is made.
  if (p == nullptr || key == 0) return 0;
  const INVENTAR& inv = p->inventar;
  for (int i = 0; i < inv.kol_objs; ++i) {
    const int uid = ListGet(inv.objs, inv.kol_objs, i);
    if (KeyFits(uid, key, key_area)) return uid;
  }
  const int held = p->snaryajenie.ruki;
  // Only the ruki slot is checked among worn objects.
  return held != 0 && KeyFits(held, key, key_area) ? held : 0;
}

std::string DoorRoomLine(int slot, const DoorVerb& verb, const std::string& what) {
  return ColoredPlayerToken(slot, kNominative) + " " + verb.room_word + " " + what + ".";
}

void WorkDoorObj(int slot, int obj, int verb_kind) {
  OBJ* o = FindObj(obj);
  if (o == nullptr || verb_kind < 0 || verb_kind >= kNumDoorVerbs) return;
  const DoorVerb& verb = door_verbs[verb_kind];
  int* door = nullptr;
  int key = 0;
  int key_area = 0;
  // Only these three types get a door pointer. Any other type leaves it null and is answered with
  // no_door.
  if (o->type == "sosud") {
    door = &o->sosud.Write().door;
    key = o->sosud->key;
    key_area = o->sosud->key_area;
  } else if (o->type == "portal") {
    door = &o->portal.Write().door;
    key = o->portal->key;
    key_area = o->portal->key_area;
  } else if (o->type == "container") {
    door = &o->container.Write().door;
    key = o->container->key;
    key_area = o->container->key_area;
  }
  const std::string no_door = o->name_1 + " не имеет дверей.";
  if (door == nullptr) {
    SendString(slot, no_door, true);
    return;
  }
  // The lock belongs to the object's own area wherever it is carried.
  if (key_area == 0) key_area = o->number_area;
  if (!TestDoorVerb(slot, verb, kLidAnswers[verb_kind], *door, key, key_area, no_door)) return;
  SendToAllRoomMeEffects(slot, DoorRoomLine(slot, verb, ObjToken(obj, kAccusative)), true, true);
  SendString(slot, verb.actor_piece + o->name_4 + ".", true);
  *door = verb.leaves;
}

// Each wrapper passes its DoorVerbKind, which is the row index into door_verbs and kLidAnswers.
void OpenDoorObj(int slot, int obj) { WorkDoorObj(slot, obj, kDoorVerbOpen); }
void CloseDoorObj(int slot, int obj) { WorkDoorObj(slot, obj, kDoorVerbClose); }
void LockDoorObj(int slot, int obj) { WorkDoorObj(slot, obj, kDoorVerbLock); }
void OpenLockDoorObj(int slot, int obj) { WorkDoorObj(slot, obj, kDoorVerbUnlock); }
