// A mob's gear: the mob twins of the player's wear and carry rules. They send
// nothing but their room lines, and only when asked to announce.
#pragma once

#include <string>

// The mob can bear the extra worn weight: ves_snar + the object's ves at most
// sila * 3000. Sends nothing, whatever verbose says.
bool TestObjToSnarMob(int mob, int obj, bool verbose);

// The take test of a player with the mob's sila: occupied furniture, the
// "ne_vzyat, " flag (source "room" only), weight against sila * 5000, volume
// against 1000. Sends nothing.
bool TestObjToInvMob(int mob, int obj, const std::string& source);

// Takes a worn object off into the mob's inventory and its bonuses off the
// mob; the position when nothing changed, else the position - 1.
int SnyatObjWithMob(int mob, int obj, int position, bool announce, bool prompt, bool newline);

// Puts an object that lies in no list on the mob, taking off the slot's
// occupant first, with its bonuses and weight. The result is position - 1,
// or the position when the weight test refused.
int OdetObjOnMob(int mob, int obj, int position, bool announce, bool prompt);
