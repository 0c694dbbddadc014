/*
 * Information commands: the prompt template is set and shown, and the character sheet, the who
 * list and the time are each handed to their output routine. Only the setter changes anything, and
 * it cuts the template to kMaxLineLength.
 */
#include "commands/information.h"

#include <string>

#include "foundation/connection_slot.h"
#include "foundation/player.h"
#include "foundation/send.h"
#include "mechanics/targets.h"
#include "output/char_sheet.h"
#include "output/time_view.h"
#include "output/who_view.h"

void CommandSetPromt(CommandLine& cmd) {
  std::string promt = CommandArgument(cmd.line);
  // Never longer than one input line, so that the player file keeps it whole.
  if (promt.size() > kMaxLineLength) promt.resize(kMaxLineLength);
  players[cmd.slot].promt = promt;
}

void CommandShowPromt(CommandLine& cmd) {
  SendString(cmd.slot, "Текущий промт: " + players[cmd.slot].promt, true);
}

void CommandScore(CommandLine& cmd) { CoutScorePlayer(cmd.slot); }

void CommandWho(CommandLine& cmd) { CoutWhoOnlineList(cmd.slot); }

void CommandTime(CommandLine& cmd) { SendTimePlayer(cmd.slot); }
