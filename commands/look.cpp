/*
 * Look commands, none of which writes to the world: the room view, one target, an examination, the
 * area's where text, the inventory, the equipment and a look into the neighbouring rooms. Look and
 * examine share one search over the inventory, room mobs, room objects and room players. Examine
 * adds more output, and the room is told who looked at what. The look around lists the occupants
 * of the current room and of each direction that TestDostupExits admits, following exits into
 * other areas.
 */
#include "commands/look.h"

#include "foundation/access.h"
#include "foundation/lists.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "mechanics/targets.h"
#include "output/equipment_view.h"
#include "output/messages.h"
#include "output/room_view.h"
#include "output/words.h"

namespace {

std::string ViewerToken(int viewer) {
  return ColoredPlayerToken(viewer, kNominative) + " смотрит на ";
}

// "см " and "иссл ": the same search, the examination shows more.
void LookAtTarget(int viewer, const std::string& line, bool examine) {
  // The sources are searched in the order given, starting with the inventory.
  Target target =
      FindTarget(viewer, SplitNumberName(CommandArgument(line)),
                 {kSourceInventory, kSourceRoomMobs, kSourceRoomObjs, kSourceRoomPlayers});
  std::string room_text;
  switch (target.kind) {
    case kTargetObj:
      CoutDeskObjEffects(viewer, target.id);
      // For an object examine adds its state; for mobs and players the state is always shown and
      // examine adds their equipment.
      if (examine) CoutSostObjEffects(viewer, target.id);
      room_text = ViewerToken(viewer) + ObjToken(target.id, kAccusative) + ".";
      break;
    case kTargetMob:
      CoutDeskMobEffects(viewer, target.id);
      if (examine) CoutSnarMobEffects(viewer, target.id);
      CoutSostMobEffects(viewer, target.id);
      room_text = ViewerToken(viewer) + ColoredMobToken(target.id, kAccusative) + ".";
      break;
    case kTargetPlayer:
      CoutDeskPlayerEffects(viewer, target.id);
      if (examine) CoutSnarPlayerEffects(viewer, target.id);
      CoutSostPlayerEffects(viewer, target.id);
      room_text = ViewerToken(viewer) + ColoredPlayerToken(target.id, kAccusative) + ".";
      break;
    // With no target the function returns before the room message, so the room hears nothing.
    default: SendString(viewer, "Тут таких нет.", true); return;
  }
  SendToAllRoomMeEffects(viewer, room_text, true, true);
}

// The mobs and then the other players of one room, as short lines.
void ListOccupants(int viewer, int area_number, int room_number) {
  CoutMobLocationEffects(viewer, area_number, room_number);
  CoutPlayerLocationEffects(viewer, area_number, room_number);
}

}  // namespace

void CommandLook(CommandLine& cmd) { CoutLocation(cmd.slot); }

void CommandLookAt(CommandLine& cmd) { LookAtTarget(cmd.slot, cmd.line, false); }

void CommandExamine(CommandLine& cmd) { LookAtTarget(cmd.slot, cmd.line, true); }

// Uses ::area, set for this line, and AreaOrEmpty gives an empty text for an area it cannot find.
void CommandWhere(CommandLine& cmd) { SendString(cmd.slot, AreaOrEmpty(::area).where, true); }

void CommandInventory(CommandLine& cmd) {
  const INVENTAR& inv = players[cmd.slot].inventar;
  SendString(cmd.slot, "Твой инвентарь:", true);
  // An empty inventory gets "Пусто." under the heading instead of a bare heading.
  if (inv.kol_objs == 0) {
    SendString(cmd.slot, "        Пусто.", true);
    return;
  }
  for (int i = 0; i < inv.kol_objs; ++i)
    SendString(cmd.slot,
               "        " + GetNameObjEffects(ListGet(inv.objs, inv.kol_objs, i), "name_1"), true);
}

void CommandEquipment(CommandLine& cmd) { CoutSnarPlayerEffects(cmd.slot, cmd.slot); }

void CommandLookAround(CommandLine& cmd) {
  // The headings are indexed by direction and must follow the DIRECTION order.
  static const char* const headings[NUM_DIRECTIONS] = {
      "{WСевер{w:", "{WЗапад{w:", "{WЮг{w:", "{WВосток{w:", "{WНаверху{w:", "{WВнизу{w:",
  };
  const int viewer = cmd.slot;
  SendString(viewer, "{WРядом{w:", true);
  ListOccupants(viewer, ::area, ::room);
  const EXITS& exits = RoomOrEmpty(::area, ::room).exits;
  for (int d = 0; d < NUM_DIRECTIONS; ++d) {
    if (!TestDostupExits(viewer, d)) continue;
    SendString(viewer, headings[d], true);
    // A nonzero exit_area means the exit leads into another area; otherwise exit[d] is a room of
    // the current area.
    if (exits.exit_area[d] != 0)
      ListOccupants(viewer, exits.exit_area[d], exits.exit_area_room[d]);
    else
      ListOccupants(viewer, ::area, exits.exit[d]);
  }
}
