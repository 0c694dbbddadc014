#include "mechanics/hourly.h"

// The game rules behind these are not in force yet: the tick already calls
// them in their place and order.

void PlayersParam() {}

void MobsParam() {}

void MobsGo() {}

void CalculateBoy(int, bool) {}
