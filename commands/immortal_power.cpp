#include <algorithm>
#include <string>

#include "commands/immortal.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "mechanics/bonuses.h"
#include "mechanics/combat.h"
#include "mechanics/levels.h"
#include "mechanics/mobs.h"
#include "mechanics/positions.h"
#include "mechanics/targets.h"
#include "output/messages.h"
#include "store/tables.h"

namespace {

// Current values rebuilt from the base ones have lost the bonuses of what is
// still worn; they are added again (the maxima and stats, and with `food`
// the food and drink limits, hunger and thirst a race reload replaced), so
// a later take-off gives back the base values.
void RestoreWornBonuses(int slot, bool food) {
  const Player& p = players[slot];
  for (int w = 0; w < NUM_WEAR_SLOTS; ++w) {
    const int worn = SnarSlotValue(p.snaryajenie, w);
    const OBJ* o = worn != 0 ? FindObj(worn) : nullptr;
    if (o == nullptr) continue;
    // Items 1 to 16 always; 17 to 20 only after a race reload; never the
    // last four.
    PLUSES part = o->plus;
    part.admin = part.hp = part.mana = part.mv = 0;
    if (!food) part.eatmax = part.drinkmax = part.golod = part.jajda = 0;
    PlusParamsPlayerAbstraction(slot, part);
  }
}

void KillMob(int slot, int mob) {
  SendString(slot, "Ты хладнокровно убиваешь {Y" + MobOrEmpty(mob).name_4 + "{w.", true);
  SendToAllRoomMeEffects(slot,
                         ColoredPlayerToken(slot, kNominative) + " хладнокровно убивает " +
                             ColoredMobToken(mob, kGenitive) + ".",
                         false, true);
  MobDeath(mob);
}

void KillPlayer(int slot, int victim) {
  const std::string victim_name = ColoredPlayerToken(victim, kGenitive);
  SendToPlayerEffects(slot, "Ты хладнокровно убиваешь " + victim_name + ".", false, true);
  SendToAllRoomMeEffects(
      slot, ColoredPlayerToken(slot, kNominative) + " хладнокровно убивает " + victim_name + ".",
      false, true);
  PlayerDeath(victim, slot);
}

}  // namespace

void CommandRepop(CommandLine& cmd) { Repop(players[cmd.slot].area, cmd.slot); }

void CommandResetSelf(CommandLine& cmd) {
  Player& p = players[cmd.slot];
  const int race = RaceByName(p.rasa);
  if (race < 0) return;
  // The race's position replaces his own: a seat he holds is freed first.
  GiveSeatBack(cmd.slot);
  p.level = 0;
  LoadRacePlayer(cmd.slot, race);
  p.ResetStats(false);
  RestoreWornBonuses(cmd.slot, true);
}

void CommandLevelUp(CommandLine& cmd) {
  // A huge count would stall the server; the stats saturate long before.
  const int count = std::min(ReadNumber(CommandArgument(cmd.line)), kMaxLevelsOfCommand);
  CalculateLevelPlayer(cmd.slot, count);
  players[cmd.slot].ResetStats(false);
  RestoreWornBonuses(cmd.slot, false);
}

void CommandDestroy(CommandLine& cmd) {
  const int slot = cmd.slot;
  ::area = players[slot].area;
  ::room = players[slot].room;
  const Target target = FindTarget(slot, SplitNumberName(CommandArgument(cmd.line)),
                                   {kSourceRoomMobs, kSourceRoomPlayers});
  if (target.kind == kTargetMob) {
    KillMob(slot, target.id);
  } else if (target.kind == kTargetPlayer) {
    KillPlayer(slot, target.id);
  } else {
    SendString(slot, "Тут таких нет.", true);
  }
}
