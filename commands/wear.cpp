/*
 * Wearing walks the inventory by "[N.]name" or all through WalkItemsAndReport. Removing walks the
 * wear slots in order, and SpecialSnyatFunction matches each slot's item, counts the ordinal down
 * and records in bulk and found what happened.
 */
#include "commands/wear.h"

#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/send.h"
#include "mechanics/carry.h"
#include "mechanics/targets.h"
#include "mechanics/wear.h"

void CommandWear(CommandLine& cmd) {
  const int slot = cmd.slot;
  const INVENTAR& inv = players[slot].inventar;
  // A bulk wear never replaces, so nothing comes back into the list it walks.
  WalkItemsAndReport(
      slot, inv.objs, inv.kol_objs, CommandArgument(cmd.line), 0,
      [slot](int uid, int index, bool bulk) {
        return OdetObjOnPlayer(slot, uid, index, !bulk, true, !bulk);
      },
      "У тебя ничего нет.");
}

void CommandRemove(CommandLine& cmd) {
  const int slot = cmd.slot;
  const NumberName target = SplitNumberName(CommandArgument(cmd.line));
  int ordinal = target.number;
  // bulk starts at -1; a value of -2 after the walk makes RepromptRoom run.
  int bulk = -1;
  WalkFound found = WalkFound::kNothing;
  // The walk stops as soon as the ordinal reaches 0, so a numbered removal takes only the item it
  // names.
  for (int w = 0; w < NUM_WEAR_SLOTS && ordinal != 0; ++w)
    SpecialSnyatFunction(slot, SnarSlotValue(players[slot].snaryajenie, w), target.name, bulk,
                         found, ordinal, true);
  if (bulk == -2) RepromptRoom(slot);
  // When nothing matched, the "all" form is told nothing is worn and a name is told it is not
  // seen.
  if (found == WalkFound::kNothing)
    SendString(slot, TestNameAll(target) ? "На тебе ничего нет." : "Здесь этого не видно.", true);
}
