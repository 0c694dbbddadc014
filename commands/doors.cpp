#include "commands/doors.h"

#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "mechanics/doors.h"
#include "mechanics/targets.h"
#include "output/messages.h"

namespace {

// The answers of an exit door, by verb and state (1 open, 2 closed,
// 3 locked): the state is always judged before the lock.
const DoorAnswers kExitAnswers[kNumDoorVerbs] = {
    {{nullptr, "Тут открыто.", nullptr, "Тут заперто."}, {}},
    {{nullptr, nullptr, "Тут закрыто.", "Тут закрыто."}, {}},
    {{nullptr, "Тут открыто.", nullptr, "Здесь уже заперто."}, {}},
    {{nullptr, "Тут открыто.", "Здесь уже отперто.", nullptr}, {}},
};

struct DirectionWord {
  const char* word;
  int direction;
};
const DirectionWord kDirectionWords[] = {
    {"с", DIR_NORTH}, {"север", DIR_NORTH}, {"з", DIR_WEST}, {"запад", DIR_WEST},
    {"ю", DIR_SOUTH}, {"юг", DIR_SOUTH},    {"в", DIR_EAST}, {"восток", DIR_EAST},
    {"х", DIR_UP},    {"вверх", DIR_UP},    {"н", DIR_DOWN}, {"вниз", DIR_DOWN},
    {"вн", DIR_DOWN},
};

// The far side of a passage: the room beyond, its area and room number, when
// its door the opposite way leads back into the actor's room. Looking for it
// creates nothing.
struct FarSideRoom {
  ROOM* room = nullptr;
  int area = 0;
  int room_number = 0;
};

FarSideRoom FarSide(const EXITS& near, int d, int o) {
  FarSideRoom far;
  if (near.exit_area[d] == 0) {
    far.area = ::area;
    far.room_number = near.exit[d];
  } else {
    far.area = near.exit_area[d];
    far.room_number = near.exit_area_room[d];
  }
  ROOM* beyond = far.room_number != 0 ? FindRoom(far.area, far.room_number) : nullptr;
  if (beyond == nullptr) return FarSideRoom();
  const EXITS& back = beyond->exits;
  const bool leads_back = near.exit_area[d] == 0
                              ? back.exit[o] == ::room
                              : back.exit_area_room[o] == ::room && back.exit_area[o] == ::area;
  if (!leads_back) return FarSideRoom();
  far.room = beyond;
  return far;
}

// Both sides hold the same lock: the same key, and key areas that agree
// (within one area as stored, across areas with 0 read as each side's own).
bool SameLock(const EXITS& near, int d, const EXITS& back, int o, int far_area) {
  if (back.key[o] != near.key[d]) return false;
  if (near.exit_area[d] == 0) return back.key_area[o] == near.key_area[d];
  const int near_area = near.key_area[d] != 0 ? near.key_area[d] : ::area;
  const int back_area = back.key_area[o] != 0 ? back.key_area[o] : far_area;
  return near_area == back_area;
}

void WorkFarSide(int slot, const EXITS& near, int d, const DoorVerb& verb) {
  const int o = Opposite(d);
  FarSideRoom far = FarSide(near, d, o);
  if (far.room == nullptr) return;
  EXITS& back = far.room->exits;
  if (back.door[o] != verb.acts_on) return;
  if (verb.needs_key && !SameLock(near, d, back, o, far.area)) return;
  if (!verb.needs_key)
    SendToAllRoomEffects(slot, far.room_number, far.area, DoorRoomLine(slot, verb, back.name_4[o]),
                         true, true);
  back.door[o] = verb.leaves;
}

// Any argument that is no direction: the N-th matching object carried, then
// lying in the room.
void WorkObjectDoor(int slot, const std::string& argument, int verb) {
  Target target = FindTarget(slot, SplitNumberName(argument), {kSourceInventory, kSourceRoomObjs});
  if (target.kind != kTargetObj) {
    SendString(slot, "Тут таких нет.", true);
    return;
  }
  WorkDoorObj(slot, target.id, verb);
}

void DoorCommand(CommandLine& cmd, int verb) {
  const std::string argument = CommandArgument(cmd.line);
  const int direction = DoorDirectionByWord(argument);
  if (direction < 0)
    WorkObjectDoor(cmd.slot, argument, verb);
  else
    WorkExitDoor(cmd.slot, direction, verb);
}

}  // namespace

int DoorDirectionByWord(const std::string& word) {
  for (const DirectionWord& w : kDirectionWords)
    if (word == w.word) return w.direction;
  return -1;
}

void WorkExitDoor(int slot, int d, int verb_kind) {
  if (!ValidDirection(d) || verb_kind < 0 || verb_kind >= kNumDoorVerbs) return;
  const DoorVerb& verb = door_verbs[verb_kind];
  ROOM* here = FindRoom(::area, ::room);
  const EXITS& seen = RoomOrEmpty(::area, ::room).exits;
  const int key_area = seen.key_area[d] != 0 ? seen.key_area[d] : ::area;
  if (!TestDoorVerb(slot, verb, kExitAnswers[verb_kind], seen.door[d], seen.key[d], key_area,
                    "Тут нет двери.") ||
      here == nullptr)
    return;
  EXITS& near = here->exits;
  near.door[d] = verb.leaves;
  SendToAllRoomMeEffects(slot, DoorRoomLine(slot, verb, near.name_4[d]), true, true);
  SendString(slot, verb.actor_piece + near.name_4[d] + ".", true);
  WorkFarSide(slot, near, d, verb);
}

void CommandOpen(CommandLine& cmd) { DoorCommand(cmd, kDoorVerbOpen); }
void CommandClose(CommandLine& cmd) { DoorCommand(cmd, kDoorVerbClose); }
void CommandLock(CommandLine& cmd) { DoorCommand(cmd, kDoorVerbLock); }
void CommandUnlock(CommandLine& cmd) { DoorCommand(cmd, kDoorVerbUnlock); }
