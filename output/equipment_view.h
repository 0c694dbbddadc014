// Things worn and things looked at closely: the equipment lists of a player
// and of a mob, and the state of an examined portal, vessel or container.
#pragma once

#include <string>

// Header "Твое снаряжение:" when viewer and target are one slot, else
// "Одето:"; then the 18 wear-slot rows with their two section lines.
void CoutSnarPlayerEffects(int viewer, int target);
// The same rows of a mob instance under "Одето:".
void CoutSnarMobEffects(int viewer, int mob_uid);

// The state lines of an examined object by its type.
void CoutSostObjEffects(int viewer, int obj_uid);

// Millilitres as litres with three decimals (250 -> "0.250").
std::string LitreText(long long millilitres);
