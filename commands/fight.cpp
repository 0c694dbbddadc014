/*
 * Attacking and fleeing. CommandAttack stands the actor up, passes the kGateBoy gate, then looks
 * for the target among the room's mobs and then its players. A mob joins the actor's fight lists,
 * gets the flag "ne_hodit", and CalculateBoy runs a round at once; a player target only gets an
 * announcement. CommandFlee weighs the actor's dexterity against that of his live opponents, then
 * draws among the usable exits plus one extra outcome that means failure.
 */
#include "commands/fight.h"

#include <string>

#include "commands/gate.h"
#include "foundation/lists.h"
#include "foundation/player.h"
#include "foundation/random.h"
#include "foundation/saturate.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "mechanics/combat.h"
#include "mechanics/mob_life.h"
#include "mechanics/positions.h"
#include "mechanics/targets.h"
#include "output/messages.h"
#include "output/room_view.h"

namespace {

// A mob that is gone counts as no opponent any more.
bool FightsMob(const Player& p, int mob) {
  return !MobGone(mob) && ListIndexOf(p.fight_list, p.fight_count, mob) >= 0;
}

void AttackMob(int slot, int mob) {
  Player& p = players[slot];
  if (FightsMob(p, mob)) {
    SendString(slot, "Ты уже сражаешься с {Y" + MobOrEmpty(mob).name_5 + "{w.", true);
    return;
  }
  SendToAllRoomMeEffects(slot,
                         ColoredPlayerToken(slot, kNominative) + " нападает на " +
                             ColoredMobToken(mob, kAccusative) + ".",
                         true, true);
  // ListAppend advances the count it is given, and fight_types and fight_list share p.fight_count.
  // fight_types therefore gets a copy, so the real count advances only once, on the fight_list
  // append, and both lists hold the new entry at the same index.
  int types = p.fight_count;
  ListAppend(p.fight_types, types, std::string("mob"));
  ListAppend(p.fight_list, p.fight_count, mob);
  AddFlagMob(mob, "ne_hodit");
  CalculateBoy(slot, false);
}

// The divisor of the opponents' dexterity in the flee roll, by their number.
int FleeDivisor(int opponents) {
  // With 0 to 2 opponents, or more than 10, the divisor is 4. Example: lovkost_n 20 and two live
  // mobs with lovkost 12 each give 20 + 24 / 4 = 26 as the roll's range.
  if (opponents >= 3 && opponents <= 5) return 2;
  if (opponents >= 6 && opponents <= 10) return 3;
  return 4;
}

}  // namespace

void CommandAttack(CommandLine& cmd) {
  const int slot = cmd.slot;
  StandPlayer(slot);
  if (!TestStartCommand(slot, kGateBoy)) return;
  const Target target = FindTarget(slot, SplitNumberName(CommandArgument(cmd.line)),
                                   {kSourceRoomMobs, kSourceRoomPlayers});
  switch (target.kind) {
    case kTargetMob: AttackMob(slot, target.id); return;
    case kTargetPlayer:
      SendToAllRoomMeEffects(slot,
                             ColoredPlayerToken(slot, kNominative) + " нападает на " +
                                 ColoredPlayerToken(target.id, kAccusative) + ".",
                             true, true);
      return;
    default: SendString(slot, "Тут таких нет.", true);
  }
}

void CommandFlee(CommandLine& cmd) {
  const int slot = cmd.slot;
  Player& p = players[slot];
  // Opponents that are gone weigh nothing in the roll.
  int opponents = 0;
  long long dexterity = 0;
  for (int i = 0; i < p.fight_count; ++i) {
    const int mob = ListGet(p.fight_list, p.fight_count, i);
    if (MobGone(mob)) continue;
    ++opponents;
    dexterity += MobOrEmpty(mob).lovkost;
  }
  const long long range = p.lovkost_n + dexterity / FleeDivisor(opponents);
  // A range of 0 or less is taken as 1: the roll then fails only on a
  // negative dexterity.
  const int roll = Random(range < 1 ? 1 : SaturateInt(range));

  const EXITS& exits = RoomOrEmpty(p.area, p.room).exits;
  int directions[NUM_DIRECTIONS];
  const int k = UsableExits(exits, directions);
  // A pick of k, one past the last usable exit, is the announced failure; with no usable exit k is
  // 0 and this branch is the only outcome.
  const int pick = Random(k + 1);
  if (pick == k) {
    SendString(slot, "Ты пытаешься сбежать, но у тебя не получается!", true);
    SendToAllRoomMeEffects(
        slot, ColoredPlayerToken(slot, kNominative) + " пытается сбежать, но у него не получается!",
        true, true);
    return;
  }
  // A roll above lovkost_n ends the attempt with no message to anyone, after an exit was already
  // drawn.
  if (p.lovkost_n < roll) return;
  const int to_room = exits.exit[directions[pick]];
  // Zeroing the count drops every opponent at once; the mobs' own state is not touched here.
  p.fight_count = 0;
  SendString(slot, "Ты сбегаешь!", true);
  SendToAllRoomMeEffects(slot, ColoredPlayerToken(slot, kNominative) + " убегает.", true, true);
  // The room changes only within p.area; the first line went out before the move and the next one
  // goes out after it.
  p.room = to_room;
  SendToAllRoomMeEffects(slot, ColoredPlayerToken(slot, kNominative) + " сбегает из боя...", true,
                         true);
  CoutLocation(slot);
}
