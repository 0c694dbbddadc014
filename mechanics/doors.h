// Doors and locks: the lids and doors of vessels, containers and portals, and
// what every door shares with the doors of exits (the four verbs, the order
// in which a verb is refused, the key a character holds).
#pragma once

#include <string>

// The four verbs of a door, in the order of the command table.
enum DoorVerbKind {
  kDoorVerbOpen = 0,
  kDoorVerbClose,
  kDoorVerbLock,
  kDoorVerbUnlock,
};
constexpr int kNumDoorVerbs = 4;

// A verb: the state it acts on and the state it leaves, whether it needs a
// key, the word the room reads ("открывает") and the start of the actor's line.
struct DoorVerb {
  int acts_on;
  int leaves;
  bool needs_key;
  const char* room_word;
  const char* actor_piece;
};
extern const DoorVerb door_verbs[kNumDoorVerbs];

// How a verb answers a door by its state 1..3: a refusal, or nullptr where
// the verb acts. `lock_first` marks the states at which a door without a lock
// answers "Здесь нет замка." before anything else.
struct DoorAnswers {
  const char* text[4];
  bool lock_first[4];
};

// True when the verb may act on a door in state `door` whose lock is `key`
// with the key area `key_area` (0 already read as the lock's own area);
// otherwise the actor has been sent his refusal: `no_door` for the state 0
// (or any state outside 1..3), the state's answer, "Здесь нет замка." or
// "У тебя нет ключа.".
bool TestDoorVerb(int slot, const DoorVerb& verb, const DoorAnswers& answers, int door, int key,
                  int key_area, const std::string& no_door);

// The key a character holds for a lock: the first carried object, then the
// object in the `ruki` slot, whose number_in_area is `key` and whose
// number_area (0 read as the current area) is `key_area`. Nothing inside
// carried containers counts. The uid, or 0 when none fits.
int FindKeyPlayer(int slot, int key, int key_area);

// The template the others in the room read: the actor, the verb's word and
// what he works (an object token or a door's name), then ".".
std::string DoorRoomLine(int slot, const DoorVerb& verb, const std::string& what);

// The lid or door of an object instance, for the acting player: the part is
// chosen by the object's type ("sosud", "portal", "container"); each sends
// its own texts to the player and to the others in his room.
void OpenDoorObj(int slot, int obj);
void CloseDoorObj(int slot, int obj);
void LockDoorObj(int slot, int obj);
void OpenLockDoorObj(int slot, int obj);
// The same by verb (DoorVerbKind).
void WorkDoorObj(int slot, int obj, int verb);
