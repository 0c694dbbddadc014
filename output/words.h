// Words and phrases that grade a number for a player: blow strength,
// wounds, movement mode, hunger, thirst, position and stat grades.
#pragma once

#include <string>

// Damage phrase of one blow against a target with `maximum` hit points.
std::string GetStringUdar(int damage, int maximum);

// One condition line ("{W" name + phrase) of player `target` for the viewer.
void CoutSostPlayerEffects(int viewer, int target);
// The same for mob instance `uid` ("{Y" name + phrase).
void CoutSostMobEffects(int viewer, int uid);

std::string GetStringDvijPlayer(int slot);
std::string GetStringGolod(int slot);
std::string GetStringJajda(int slot);
std::string GetStringSostPlayer(int slot);
// stat is "zashita", "mag_zashita", "ataka" or "mag_ataka".
std::string GetStringOcen(int slot, const std::string& stat);
