// Read-only access to a player slot for the views: a slot outside 0..59
// reads as a fresh slot, so no view ever indexes past the table.
#pragma once

#include "foundation/player.h"

inline const Player& PlayerOrEmpty(int slot) {
    static const Player empty;
    const Player* p = FindPlayer(slot);
    return p ? *p : empty;
}
