#include "commands/consume.h"

#include "commands/arguments.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/saturate.h"
#include "foundation/send.h"
#include "foundation/uid_lists.h"
#include "foundation/world.h"
#include "mechanics/liquids.h"
#include "mechanics/targets.h"
#include "output/messages.h"

namespace {

constexpr int kSatedMargin = 10;

// The carried object (then, when asked, the room's) named by the argument;
// its uid and place, or kTargetNone after "Здесь этого не видно.".
Target FindThing(int slot, const std::string& name, std::initializer_list<TargetSource> sources) {
  Target target = FindTarget(slot, SplitNumberName(name), sources);
  if (target.kind == kTargetNone) SendString(slot, "Здесь этого не видно.", true);
  return target;
}

// Pouring and filling: a carried vessel with its lid open or absent, then the
// rule with the second name ("вылить фляга наружу"; one word names both).
void WithVessel(CommandLine& cmd, void (*rule)(int slot, int uid, std::string second)) {
  const TwoNames names = SplitTwoNames(CommandArgument(cmd.line));
  Target target = FindThing(cmd.slot, names.first, {kSourceInventory});
  if (target.kind == kTargetNone) return;
  if (TestVesselOpen(cmd.slot, ObjOrEmpty(target.id))) rule(cmd.slot, target.id, names.second);
}

}  // namespace

void CommandEat(CommandLine& cmd) {
  const int slot = cmd.slot;
  Target target = FindThing(slot, CommandArgument(cmd.line), {kSourceInventory});
  if (target.kind == kTargetNone) return;
  const OBJ& food = ObjOrEmpty(target.id);
  Player& p = players[slot];
  if (food.type != "eat") {
    SendString(slot, "Это не съедобно.", true);
    return;
  }
  if (static_cast<long long>(p.eat) >= static_cast<long long>(p.eatmax) - kSatedMargin) {
    SendString(slot, "Ты пока слишком сыт.", true);
    return;
  }
  SendToAllRoomMeEffects(
      slot,
      ColoredPlayerToken(slot, kNominative) + " съедает " + ObjToken(target.id, kAccusative) + ".",
      true, true);
  SendString(slot, "Ты съедаешь " + food.name_4, true);
  if (p.eat <= p.golod && static_cast<long long>(p.eat) + food.eat_plus > p.golod)
    SendString(slot, "Ты больше не чувствуешь голода.", true);
  AddSaturated(p.eat, food.eat_plus);
  if (p.eat >= p.eatmax) {
    SendString(slot, "Ты больше не можешь съесть ни кусочка.", true);
    p.eat = p.eatmax;
  }
  // The eaten object stays in the table, in no list.
  DeleteObjFromInvPlayer(slot, target.index);
  if (OBJ* eaten = FindObj(target.id)) eaten->exists = false;
}

void CommandDrink(CommandLine& cmd) {
  Target target =
      FindThing(cmd.slot, CommandArgument(cmd.line), {kSourceInventory, kSourceRoomObjs});
  if (target.kind == kTargetNone) return;
  const OBJ& vessel = ObjOrEmpty(target.id);
  if (vessel.type != "sosud")
    SendString(cmd.slot, "Из " + vessel.name_2 + " нельзя пить.", true);
  else if (!DoorPasses(vessel.sosud->door))
    SendString(cmd.slot, "Здесь закрыто.", true);
  else
    DrinkPlayerFromObj(cmd.slot, target.id);
}

void CommandPour(CommandLine& cmd) { WithVessel(cmd, VilitFromObj); }

void CommandFill(CommandLine& cmd) { WithVessel(cmd, NapolnFromObj); }
