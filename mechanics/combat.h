// Combat and death: the round a player fights against the mobs of his
// opponent list, the two hit rolls, the deaths of players and mobs, and the
// edits of a mob's flag list. Only players hold fight state.
#pragma once

#include <string>

// The seconds a round that leaves the player fighting makes him wait.
constexpr int kFightWait = 2;

// One combat round of the slot's character, when his wait is over: each
// opponent in turn exchanges blows with him, then dies, kills him or shows
// its condition. `prompt`: the character gets his prompt at the end.
// Opponents that are gone (no instance, or killed elsewhere) leave the list
// silently, without blows.
void CalculateBoy(int slot, bool prompt);

// One blow's hit roll (one draw): of the player against the mob, of the mob
// against the player.
bool popal_player_mob(int slot, int mob);
bool popal_mob_player(int slot, int mob);

// The death of a player: his fight ends, his worn objects come off without
// texts, his corpse falls, and he wakes in his race's home room with 1 hp,
// mana and mv, fed and sober. Everybody in the game in the room he died in
// and the one he wakes in gets a prompt, `except` (-1: nobody) excepted.
void PlayerDeath(int slot, int except);

// The death of a mob instance: its corpse takes its carried and worn objects
// and lies in its room, the room hears of it, the mob leaves the room and is
// marked killed. A mob already killed, or no instance, dies no second time.
void MobDeath(int mob);

// True when the uid names no mob instance, or one that was killed.
bool MobGone(int mob);

// Appends flag + ", " to the mob's flags (copies are counted, not merged).
void AddFlagMob(int mob, const std::string& flag);
// Cuts the first flag + ", " out of the mob's flags, when there is one.
void DeleteFlagMob(int mob, const std::string& flag);
