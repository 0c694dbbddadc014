#include "commands/gate.h"

#include "foundation/player.h"
#include "foundation/send.h"

namespace {

const char* const ASLEEP = "Ты собираешься сделать это во сне?";
const char* const SEATED = "Может, лучше сначала встать?";
const char* const FIGHTING = "Ты еще сражаешься!";

bool Refuse(int slot, const std::string& text) {
  SendString(slot, text, true);
  return false;
}

}  // namespace

bool TestStartCommand(int slot, GATE_KEY key) {
  const Player& p = players[slot];
  const bool standing = p.sost == "normal";
  const bool seated = p.sost == "sit";
  const bool asleep = p.sost == "sleep";
  const bool fighting = p.fight_count != 0;

  // A position outside the three words has no refusal text of its own:
  // such a refusal goes out as an empty line.
  switch (key) {
    case GATE_LOOK_ROOM:
    case GATE_GDE:
    case GATE_EAT:
    case GATE_DRINK:
      if (standing || seated) return true;
      return Refuse(slot, asleep ? ASLEEP : "");
    case GATE_DELAT:
      if (standing) return true;
      if (fighting) return Refuse(slot, FIGHTING);
      return Refuse(slot, asleep ? ASLEEP : seated ? SEATED : "");
    case GATE_GO:
      if (standing && !fighting) return true;
      if (fighting) return Refuse(slot, FIGHTING);
      return Refuse(slot, asleep ? ASLEEP : seated ? SEATED : "");
    case GATE_RUN:
      if (fighting) return true;
      return Refuse(slot, asleep ? ASLEEP : seated ? SEATED : standing ? "Ты не сражаешься." : "");
    case GATE_BOY:
      if (standing) return true;
      return Refuse(slot, asleep ? ASLEEP : seated ? SEATED : "");
    case GATE_SCORE:
    case GATE_SYSTEM: return true;
    case GATE_SLEEP:
      if (!asleep && !fighting) return true;
      return Refuse(slot, asleep ? "Ты уже спишь." : FIGHTING);
    case GATE_SIT:
      if (!asleep && !seated && !fighting) return true;
      return Refuse(slot, asleep ? ASLEEP : seated ? "Ты уже сидишь." : FIGHTING);
    case GATE_STAND:
      if (!standing) return true;
      return Refuse(slot, "Ты уже стоишь.");
    case GATE_NONE: break;
  }
  return false;
}
