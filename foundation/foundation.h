#pragma once

// Everything of the foundation: text, code pages and the world model.
#include "foundation/clock.h"
#include "foundation/codepage.h"
#include "foundation/instances.h"
#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/random.h"
#include "foundation/records.h"
#include "foundation/text.h"
#include "foundation/world.h"
