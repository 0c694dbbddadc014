#include "commands/gate.h"

#include "foundation/foundation.h"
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

bool TestStartCommand(int slot, const std::string& key) {
  const Player& p = players[slot];
  const bool standing = p.sost == "normal";
  const bool seated = p.sost == "sit";
  const bool asleep = p.sost == "sleep";
  const bool fighting = p.fight_count != 0;

  // A position outside the three words has no refusal text of its own:
  // such a refusal goes out as an empty line.
  if (key == "look_room" || key == "gde" || key == "eat" || key == "drink") {
    if (standing || seated) return true;
    return Refuse(slot, asleep ? ASLEEP : "");
  }
  if (key == "delat") {
    if (standing) return true;
    if (fighting) return Refuse(slot, FIGHTING);
    return Refuse(slot, asleep ? ASLEEP : seated ? SEATED : "");
  }
  if (key == "go") {
    if (standing && !fighting) return true;
    if (fighting) return Refuse(slot, FIGHTING);
    return Refuse(slot, asleep ? ASLEEP : seated ? SEATED : "");
  }
  if (key == "run") {
    if (fighting) return true;
    return Refuse(slot, asleep ? ASLEEP : seated ? SEATED : standing ? "Ты не сражаешься." : "");
  }
  if (key == "boy") {
    if (standing) return true;
    return Refuse(slot, asleep ? ASLEEP : seated ? SEATED : "");
  }
  if (key == "score" || key == "system") return true;
  if (key == "sleep") {
    if (!asleep && !fighting) return true;
    return Refuse(slot, asleep ? "Ты уже спишь." : FIGHTING);
  }
  if (key == "sit") {
    if (!asleep && !seated && !fighting) return true;
    return Refuse(slot, asleep ? ASLEEP : seated ? "Ты уже сидишь." : FIGHTING);
  }
  if (key == "stand") {
    if (!standing) return true;
    return Refuse(slot, "Ты уже стоишь.");
  }
  return false;
}
