/*
 * Item-moving commands. A two-word argument names an object and then a container, and the
 * container is searched among carried objects first and then in the room. After the type and door
 * checks, the move itself is left to the walker passed in. A one-word argument goes to
 * WalkItemsAndReport over the room's or the inventory's object list, which calls the take or drop
 * routine for each item it picks, with a flag for a bulk walk.
 */
#include "commands/items.h"

#include <string>

#include "commands/arguments.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "mechanics/carry.h"
#include "mechanics/targets.h"

namespace {

using ContainerWalker = void (*)(int slot, int container, const std::string& name, bool carried);

// The container named among the carried objects, then those in the room:
// its walker runs with the object word as typed, or the actor is told why
// not. False when no object has that name.
bool WithContainer(int slot, const TwoNames& words, ContainerWalker walker) {
  // Only the second word is searched here; the first is handed on to the walker as typed.
  const Target found =
      FindTarget(slot, SplitNumberName(words.second), {kSourceInventory, kSourceRoomObjs});
  // False means no container, and the caller then sends its own "not seen" line.
  if (found.kind == kTargetNone) return false;
  const OBJ& box = ObjOrEmpty(found.id);
  if (box.type != "container")
    SendString(slot, box.name_1 + " не контейнер.", true);
  else if (!DoorPasses(box.container->door))
    SendString(slot, "Здесь закрыто.", true);
  else
    walker(slot, found.id, words.first, found.source == kSourceInventory);
  // True even after a refusal, because the refusal has already answered the actor.
  return true;
}

// The argument has two words: the object's and the container's.
bool TwoWords(const std::string& argument) { return argument.find(' ') != std::string::npos; }

}  // namespace

void CommandTake(CommandLine& cmd) {
  const int slot = cmd.slot;
  const std::string argument = CommandArgument(cmd.line);
  // "взять меч сундук" takes from a container; "взять меч" takes from the floor.
  if (TwoWords(argument)) {
    if (!WithContainer(slot, SplitTwoNames(argument), VzyatObjFromContainerPlayer))
      SendString(slot, "Здесь этого не видно.", true);
    return;
  }
  // The room is read through ::area and ::room, which the interpreter set to the player's place
  // for this line.
  const ROOM& here = RoomOrEmpty(::area, ::room);
  WalkItemsAndReport(
      slot, here.objs, here.kol_objs, argument, 0,
      [slot](int uid, int index, bool bulk) {
        return VzyatObjPlayer(slot, uid, index, !bulk, false, 0, false);
      },
      "Здесь этого не видно.");
}

void CommandPut(CommandLine& cmd) {
  const std::string argument = CommandArgument(cmd.line);
  // Put always needs a container, so a single word is asked where.
  if (!TwoWords(argument)) {
    SendString(cmd.slot, "Куда положить?", true);
    return;
  }
  if (!WithContainer(cmd.slot, SplitTwoNames(argument), DropObjToContainerFromInvPlayer))
    SendString(cmd.slot, "Здесь этого не видно.", true);
}

void CommandDrop(CommandLine& cmd) {
  const int slot = cmd.slot;
  const INVENTAR& inv = players[slot].inventar;
  WalkItemsAndReport(
      slot, inv.objs, inv.kol_objs, CommandArgument(cmd.line), 0,
      [slot](int uid, int index, bool bulk) {
        return DropObjPlayer(slot, uid, index, !bulk, false, 0, false);
      },
      "У тебя ничего нет.");
}
