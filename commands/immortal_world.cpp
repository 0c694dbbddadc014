/*
 * Immortal commands over the world: a teleport to an area or a room, the list of loaded areas, the
 * world totals, and the creation of an instance from a template named "[N.]name". Teleports write
 * the player's place and the globals ::area and ::room, then show the location. Creation searches
 * the player's own area first, then every other loaded area in AreaNumberAt order, with objects
 * before mobs in each area. One countdown is shared over the whole search, so the ordinal N keeps
 * counting from area to area. A created mob is placed by hand in the creator's room; an object
 * goes there through ObjToRoom.
 */
#include <string>

#include "commands/immortal.h"
#include "foundation/codepage.h"
#include "foundation/create.h"
#include "foundation/lists.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "foundation/world.h"
#include "mechanics/carry.h"
#include "mechanics/mobs.h"
#include "mechanics/targets.h"
#include "output/room_view.h"

namespace {

// A teleport shows the new place; a number that names nothing gives the
// empty default room, read without creating it.
void MoveAndShow(int slot, int area_number, int room_number) {
  Player& p = players[slot];
  // The globals are written along with the player's fields, so code that reads ::area and ::room
  // later in this step sees the new place.
  p.area = ::area = area_number;
  p.room = ::room = room_number;
  CoutLocation(slot);
}

// The template chosen by a creation: its area and whether it is a mob.
struct ChosenTemplate {
  int area = 0;
  int number = 0;
  bool mob = false;
  bool found = false;
};

// Walks one area's object templates, then its mob templates, counting the
// matches of the name; true once the selected one is reached.
bool ChooseInArea(const AREA& a, const NumberName& target, int& count, ChosenTemplate& chosen) {
  auto pick = [&](const NAMES& names, int number, bool mob) {
    // A name that does not start with the typed name returns before TakeMatch, so only real
    // matches touch the shared count.
    if (!StartsWith(DoParam(names.name_1), target.name) || !TakeMatch(count)) return false;
    chosen = ChosenTemplate{a.number, number, mob, true};
    return true;
  };
  // Templates are looked up by key from 0 to kol_objs-1 and a missing key is skipped, so a gap
  // does not end the walk; all objects are counted before any mob.
  for (int i = 0; i < a.kol_objs; ++i) {
    auto it = a.objs.find(i);
    if (it != a.objs.end() && pick(it->second, it->second.number, false)) return true;
  }
  for (int i = 0; i < a.kol_mobs; ++i) {
    auto it = a.mobs.find(i);
    if (it != a.mobs.end() && pick(it->second, it->second.number, true)) return true;
  }
  return false;
}

ChosenTemplate ChooseTemplate(int own_area, const NumberName& target) {
  ChosenTemplate chosen;
  // count is passed by reference to each area, so with one match in the own area, "3.name" goes on
  // to the second match in the next area that has one.
  int count = target.number;
  if (const AREA* own = FindArea(own_area)) {
    if (ChooseInArea(*own, target, count, chosen)) return chosen;
  }
  for (int i = 0; i < ar; ++i) {
    const int number = AreaNumberAt(i);
    // The own area was searched first; without this skip its matches would be counted twice.
    if (number == own_area) continue;
    const AREA* other = FindArea(number);
    if (other != nullptr && ChooseInArea(*other, target, count, chosen)) return chosen;
  }
  // found stays false when nothing matched, and CommandCreate turns that into uid 0.
  return chosen;
}

}  // namespace

void CommandAreaTeleport(CommandLine& cmd) {
  // An area teleport always lands in room 1 of the named area.
  MoveAndShow(cmd.slot, ReadNumber(CommandArgument(cmd.line)), 1);
}

void CommandRoomTeleport(CommandLine& cmd) {
  // A room teleport stays in the player's current area.
  MoveAndShow(cmd.slot, players[cmd.slot].area, ReadNumber(CommandArgument(cmd.line)));
}

void CommandAreaList(CommandLine& cmd) {
  SendString(cmd.slot, "Подключенные арии:", true);
  for (int i = 0; i < ar; ++i) {
    const AREA& a = AreaOrEmpty(AreaNumberAt(i));
    SendString(cmd.slot, "   " + itos(a.number) + " - {W" + a.name + "{w", true);
    SendString(cmd.slot, "      Комнат: " + itos(a.kol_rooms - 1), true);
  }
}

void CommandWorldCount(CommandLine& cmd) {
  SendString(cmd.slot, "В мире всего:", true);
  SendString(cmd.slot, "     Мобов: {W" + itos(max_uid_mobs) + "{w", true);
  SendString(cmd.slot, "     Вещей: {W" + itos(max_uid_objs) + "{w", true);
  SendString(cmd.slot, "     Арий: {W" + itos(ar) + "{w", true);
}

void CommandCreate(CommandLine& cmd) {
  Player& p = players[cmd.slot];
  ::area = p.area;
  ::room = p.room;
  // The globals hold the creator's place before the template is searched and created.
  const ChosenTemplate chosen = ChooseTemplate(p.area, SplitNumberName(CommandArgument(cmd.line)));
  // A template whose header number reads 0 makes no instance.
  const int uid = !chosen.found ? 0
                  : chosen.mob  ? CreateMob(chosen.area, chosen.number)
                                : CreateObj(chosen.area, chosen.number);
  // One message covers both a name with no match and a template that made no instance.
  if (uid == 0) {
    SendString(cmd.slot, "Такой вещи в мире не существует.", true);
    return;
  }
  if (chosen.mob) {
    // Both sides are written, the mob's area and room and the room's mob list, so the two agree;
    // RoomToWrite gives the room for writing.
    MOB& m = mobs.find(uid)->second;
    m.area = p.area;
    m.room = p.room;
    ROOM& here = RoomToWrite(p.area, p.room);
    ListAppend(here.mobs, here.kol_mobs, uid);
  } else {
    ObjToRoom(uid, p.area, p.room);
  }
}
