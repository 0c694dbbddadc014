#include "mechanics/hourly.h"

// The game rule behind this is not in force yet: the tick already calls it
// in its place and order.

void CalculateOpitPlayer(int, bool) {}
