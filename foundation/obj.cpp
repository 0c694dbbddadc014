/*
 * Decides whether a door state lets things through: none or open.
 */
#include "foundation/obj.h"

bool DoorPasses(int door) { return door == DOOR_NONE || door == DOOR_OPEN; }
