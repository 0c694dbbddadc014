// Replaced by the carrying and wearing rules.
#include "mechanics/hand_pending.h"

void SnyatObjWithPlayer(int, int, bool, bool) {}

bool TestObjToInvPlayer(int, int, const std::string&) { return true; }
