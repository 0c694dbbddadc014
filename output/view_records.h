// Read-only access to a player slot for the views: a slot outside 0..59
// reads as a fresh slot, so no view ever indexes past the table.
#pragma once

#include <string>

#include "foundation/player.h"

inline const Player& PlayerOrEmpty(int slot) {
  static const Player empty;
  const Player* p = FindPlayer(slot);
  return p ? *p : empty;
}

// The player's titles around `name` (his name or a token for it), as the
// who list and the room view show them; the blank after the colour reset
// stays even before the comma of a main title.
inline std::string TitledName(const Player& p, const std::string& name) {
  std::string part = name + "{w ";
  if (!p.main_titul.empty()) part += ", " + p.main_titul;
  if (!p.titul.empty()) part = "{g" + p.titul + "{W" + part;
  return part;
}
