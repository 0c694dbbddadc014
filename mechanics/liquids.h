// Liquids in vessels: a sip drunk, a vessel filled from one in the room,
// a vessel poured out or into another. Amounts are millilitres; -1 is an
// endless amount or an unbounded capacity.
#pragma once

#include <string>

#include "foundation/obj.h"

// A sip of up to 100 from a vessel (carried or in the room, lid open or
// absent): the water level, drunkenness and the sip's hp/mana/mv bonus go to
// the drinker, who and his room are told.
void DrinkPlayerFromObj(int slot, int uid);

// Fills the empty carried vessel from the room's vessel named by target
// ("[N.]name", the nominative name's beginning only).
void NapolnFromObj(int slot, int uid, std::string target);

// Pours the carried vessel out ("наружу", "нар") or into the empty carried
// vessel named by target ("[N.]name", the nominative name's beginning only).
void VilitFromObj(int slot, int uid, std::string target);

// The same liquid in both vessels: kind, sip bonus, names, drunkenness,
// thirst and effects agree.
bool SravnNap(int uid1, int uid2);

// Moves liquid from `from` into the empty `to`: all of it when it fits (the
// giver empties and loses its kind), else `to` filled to its capacity. An
// endless giver stays endless; an unbounded receiver takes a finite giver
// whole, and from an endless one becomes endless itself.
void TransferLiquid(SOSUD& from, SOSUD& to);

// The tests a vessel passes before liquid moves in or out of it: a vessel,
// its lid open or absent. False after the refusal to the actor.
bool TestVesselOpen(int slot, const OBJ& vessel);

// What a sip of `sip` millilitres adds per unit value (thirst or drunkenness):
// value * sip * 10 / 100, truncated toward zero, in 64 bits.
long long SipEffect(int value, int sip);
