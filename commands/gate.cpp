/*
 * A gate that decides, from the player's sost and fight_count, whether a command of the given kind
 * may start. Refuse sends the refusal text and returns false, so each case returns it directly.
 * Within a case the checks run in a fixed order, and that order chooses which text a player in
 * several states sees.
 */
#include "commands/gate.h"

#include "foundation/player.h"
#include "foundation/send.h"

namespace {

const char* const kAsleep = "Ты собираешься сделать это во сне?";
const char* const kSeated = "Может, лучше сначала встать?";
const char* const kFighting = "Ты еще сражаешься!";

bool Refuse(int slot, const std::string& text) {
  SendString(slot, text, true);
  return false;
}

}  // namespace

bool TestStartCommand(int slot, GateKey key) {
  const Player& p = players[slot];
  const bool standing = p.sost == "normal";
  const bool seated = p.sost == "sit";
  const bool asleep = p.sost == "sleep";
  const bool fighting = p.fight_count != 0;

  // A position outside the three words has no refusal text of its own:
  // such a refusal goes out as an empty line.
  switch (key) {
    case kGateLookRoom:
    case kGateGde:
    case kGateEat:
    case kGateDrink:
      if (standing || seated) return true;
      return Refuse(slot, asleep ? kAsleep : "");
    case kGateDelat:
      if (standing) return true;
      if (fighting) return Refuse(slot, kFighting);
      // A seated player who is fighting hears kFighting, since the fight is checked before the
      // position.
      return Refuse(slot, asleep ? kAsleep : seated ? kSeated : "");
    case kGateGo:
      if (standing && !fighting) return true;
      if (fighting) return Refuse(slot, kFighting);
      return Refuse(slot, asleep ? kAsleep : seated ? kSeated : "");
    case kGateRun:
      // Being in a fight alone admits fleeing, even when asleep or seated.
      if (fighting) return true;
      return Refuse(slot, asleep     ? kAsleep
                          : seated   ? kSeated
                          : standing ? "Ты не сражаешься."
                                     : "");
    case kGateBoy:
      if (standing) return true;
      return Refuse(slot, asleep ? kAsleep : seated ? kSeated : "");
    case kGateScore:
    case kGateSystem: return true;
    case kGateSleep:
      // Sleeping is allowed when standing or seated, but not during a fight.
      if (!asleep && !fighting) return true;
      return Refuse(slot, asleep ? "Ты уже спишь." : kFighting);
    case kGateSit:
      if (!asleep && !seated && !fighting) return true;
      return Refuse(slot, asleep ? kAsleep : seated ? "Ты уже сидишь." : kFighting);
    case kGateStand:
      // Any position but "normal" may stand up, including asleep during a fight.
      if (!standing) return true;
      return Refuse(slot, "Ты уже стоишь.");
    case kGateNone: break;
  }
  // kGateNone and any key outside the enum end here, refused with no text sent.
  return false;
}
