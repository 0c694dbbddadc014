/*
 * Talk commands: each takes the text after the command word from CommandArgument, sends a built
 * line to its listeners (the room, the area, the immortals, the whole game or one player) and
 * echoes it to the actor. Only the room and area lines pass the text through LiteralInTemplate;
 * the actor's echo, prayers and out-of-character lines use it as typed.
 */
#include "commands/communication.h"

#include <string>

#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "mechanics/targets.h"
#include "output/messages.h"

void CommandSay(CommandLine& cmd) {
  const std::string text = CommandArgument(cmd.line);
  SendToAllRoomMeEffects(cmd.slot,
                         ColoredPlayerToken(cmd.slot, kNominative) + " произносит '{G" +
                             LiteralInTemplate(text) + "{w'.",
                         true, true);
  SendMe(cmd.slot, "Ты произносишь '{G" + text + "{w'");
}

void CommandShout(CommandLine& cmd) {
  const std::string text = CommandArgument(cmd.line);
  SendToAllAreMeEffects(cmd.slot, ColoredPlayerToken(cmd.slot, kNominative) + " кричит '{M" +
                                      LiteralInTemplate(text) + "{w'.");
  SendMe(cmd.slot, "Ты кричишь '{M" + text + "{w'");
}

void CommandPray(CommandLine& cmd) {
  const std::string text = CommandArgument(cmd.line);
  SendToAllImmortals(cmd.slot,
                     "{W" + players[cmd.slot].name_1 + "{w говорит богам: '{R" + text + "{w'");
  SendMe(cmd.slot, "Ты говоришь богам: '{R" + text + "{w'");
}

void CommandOoc(CommandLine& cmd) {
  const std::string message =
      "{y[OOC]{w " + players[cmd.slot].name_1 + ": {y'" + CommandArgument(cmd.line) + "'{w.";
  SendToAllGame(cmd.slot, message);
  SendMe(cmd.slot, message);
}

void CommandAnswer(CommandLine& cmd) {
  std::string argument = CommandArgument(cmd.line);
  // Without a blank the whole argument is both the name and the text, and that name keeps the case
  // it was typed in.
  std::string name = argument;
  std::string text = argument;
  const std::size_t blank = argument.find(' ');
  if (blank != std::string::npos) {
    name = LittleLetterBigOne(argument.substr(0, blank));
    text = argument.substr(blank + 1);
  }
  // Slots are scanned in order, and the first other in-game player whose name_1 begins with the
  // name hears the text and ends the loop; with no match the actor is told nothing.
  for (int k = 0; k < MAX_PLAYERS; ++k) {
    if (k == cmd.slot || !TestInGame(k)) continue;
    const Player& addressee = players[k];
    if (!StartsWith(addressee.name_1, name)) continue;
    SendMe(cmd.slot, "Ты говоришь {W" + addressee.name_3 + "{w: '{R" + text + "{w'.");
    SendString(k, "Боги говорят тебе: '{R" + text + "{w'", true);
    CoutPromt(k, true);
    return;
  }
}
