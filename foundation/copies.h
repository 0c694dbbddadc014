// The copies that turn prototypes into instances: every field but the
// instance's own uid.
#pragma once

#include "foundation/obj.h"
#include "foundation/records.h"
#include "foundation/world.h"

void CopyPluses(PLUSES& dest, const PLUSES& source);
// The liquid always; with full also capacity, amount, lid and key.
void CopySosud(SOSUD& dest, const SOSUD& source, bool full);
void CopyPortal(PORTAL& dest, const PORTAL& source);
void CopyContainer(CONTAINER& dest, const CONTAINER& source);
void CopyObj(OBJ& dest, const OBJ& source);
// Every field but uid and moved.
void CopyMob(MOB& dest, const MOB& source);
