/*
 * Position commands: sleeping and sitting share one helper that passes 0 for the floor or the uid
 * of a furniture object named in the room, and the rule function then applies the position.
 * Standing needs no target.
 */
#include "commands/position.h"

#include "foundation/obj.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "mechanics/positions.h"
#include "mechanics/targets.h"

namespace {

// The bare word uses the floor; a name picks furniture among the room's objects.
void TakePosition(CommandLine& cmd, void (*rule)(int slot, int obj)) {
  // A line with no blank is the bare word, as in "спать"; "спать кровать" names furniture.
  if (cmd.line.find(' ') == std::string::npos) {
    rule(cmd.slot, 0);
    return;
  }
  Target target =
      FindTarget(cmd.slot, SplitNumberName(CommandArgument(cmd.line)), {kSourceRoomObjs});
  if (target.kind == kTargetNone) {
    SendString(cmd.slot, "Здесь этого не видно.", true);
    return;
  }
  const OBJ& obj = ObjOrEmpty(target.id);
  // Both sleep and sit accept only "mebel_sit" objects, and the refusal is worded for sitting in
  // both cases.
  if (obj.type != "mebel_sit") {
    SendString(cmd.slot, "На " + obj.name_1 + " нельзя сесть.", true);
    return;
  }
  rule(cmd.slot, target.id);
}

}  // namespace

void CommandSleep(CommandLine& cmd) { TakePosition(cmd, SleepPlayer); }

void CommandSit(CommandLine& cmd) { TakePosition(cmd, SitPlayer); }

void CommandStand(CommandLine& cmd) { StandPlayer(cmd.slot); }
