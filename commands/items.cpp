#include "commands/items.h"

#include <string>

#include "foundation/foundation.h"
#include "foundation/send.h"
#include "mechanics/carry.h"
#include "mechanics/targets.h"

namespace {

using ContainerWalker = void (*)(int slot, int container, const std::string& name, bool carried);

// The argument split at its first blank: the object word and the container
// word ("" when there is no blank).
struct TWO_WORDS {
  std::string object;
  std::string container;
  bool both = false;
};

TWO_WORDS SplitWords(const std::string& argument) {
  TWO_WORDS words;
  const size_t blank = argument.find(' ');
  words.both = blank != std::string::npos;
  words.object = words.both ? argument.substr(0, blank) : argument;
  if (words.both) words.container = argument.substr(blank + 1);
  return words;
}

// The container named among the carried objects, then those in the room:
// its walker runs with the object word as typed, or the actor is told why
// not. False when no object has that name.
bool WithContainer(int slot, const TWO_WORDS& words, ContainerWalker walker) {
  const TARGET found =
      FindTarget(slot, SplitNumberName(words.container), {SOURCE_INVENTORY, SOURCE_ROOM_OBJS});
  if (found.kind == TARGET_NONE) return false;
  const OBJ& box = ObjOrEmpty(found.id);
  if (box.type != "container")
    SendString(slot, box.name_1 + " не контейнер.", true);
  else if (!DoorPasses(box.container.door))
    SendString(slot, "Здесь закрыто.", true);
  else
    walker(slot, found.id, words.object, found.source == SOURCE_INVENTORY);
  return true;
}

// One list (the floor or the inventory) with the action and no container;
// the room's closing prompt after a bulk walk that moved something. The
// found state of the walk.
int WalkOneList(int slot, const List<int>& list, const int& count, const NumberName& target,
                int (*action)(int, int, int, bool, bool, int, bool)) {
  const ITEM_WALK walk =
      WalkItemList(slot, list, count, target, 0, [&](int uid, int index, bool bulk) {
        return action(slot, uid, index, !bulk, false, 0, false);
      });
  if (walk.moved) RepromptRoom(slot);
  return walk.found;
}

}  // namespace

void CommandTake(COMMAND_LINE& cmd) {
  const TWO_WORDS words = SplitWords(CommandArgument(cmd.line));
  bool found = false;
  if (words.both) {
    found = WithContainer(cmd.slot, words, VzyatObjFromContainerPlayer);
  } else {
    const ROOM& here = RoomOrEmpty(::area, ::room);
    found = WalkOneList(cmd.slot, here.objs, here.kol_objs, SplitNumberName(words.object),
                        VzyatObjPlayer) != 0;
  }
  if (!found) SendString(cmd.slot, "Здесь этого не видно.", true);
}

void CommandPut(COMMAND_LINE& cmd) {
  const TWO_WORDS words = SplitWords(CommandArgument(cmd.line));
  if (!words.both) {
    SendString(cmd.slot, "Куда положить?", true);
    return;
  }
  if (!WithContainer(cmd.slot, words, DropObjToContainerFromInvPlayer))
    SendString(cmd.slot, "Здесь этого не видно.", true);
}

void CommandDrop(COMMAND_LINE& cmd) {
  const NumberName target = SplitNumberName(CommandArgument(cmd.line));
  const INVENTAR& inv = players[cmd.slot].inventar;
  if (WalkOneList(cmd.slot, inv.objs, inv.kol_objs, target, DropObjPlayer) == 0)
    SendString(cmd.slot, TestNameAll(target) ? "У тебя ничего нет." : "Здесь этого не видно.",
               true);
}
