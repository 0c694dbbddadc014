#include "commands/position.h"

#include "foundation/obj.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "mechanics/positions.h"
#include "mechanics/targets.h"

namespace {

// The bare word uses the floor; a name picks furniture among the room's objects.
void TakePosition(COMMAND_LINE& cmd, void (*rule)(int slot, int obj)) {
  if (cmd.line.find(' ') == std::string::npos) {
    rule(cmd.slot, 0);
    return;
  }
  TARGET target =
      FindTarget(cmd.slot, SplitNumberName(CommandArgument(cmd.line)), {SOURCE_ROOM_OBJS});
  if (target.kind == TARGET_NONE) {
    SendString(cmd.slot, "Здесь этого не видно.", true);
    return;
  }
  const OBJ& obj = ObjOrEmpty(target.id);
  if (obj.type != "mebel_sit") {
    SendString(cmd.slot, "На " + obj.name_1 + " нельзя сесть.", true);
    return;
  }
  rule(cmd.slot, target.id);
}

}  // namespace

void CommandSleep(COMMAND_LINE& cmd) { TakePosition(cmd, SleepPlayer); }

void CommandSit(COMMAND_LINE& cmd) { TakePosition(cmd, SitPlayer); }

void CommandStand(COMMAND_LINE& cmd) { StandPlayer(cmd.slot); }
