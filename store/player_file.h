#pragma once
// The player file: one text file per registered character under
// database/players/, named by the file key of its name.

#include <istream>
#include <string>

#include "foundation/player.h"

// Rewrites the slot's object file and player file, only for a registered
// character in the game (reg 1). Both files are written to temporaries first
// and renamed only when both succeeded, so a failed save keeps the old pair.
// A clear password in the slot is replaced by its hash first.
void SavePlayer(int slot);

// The same save with a clear password left for a later save to hash, written
// as the older file kept it: for a save short of memory, since hashing takes
// many times what the rest of a save does.
void SavePlayerUnhashed(int slot);

// Reads the player file of `key` into the slot, then its object file. False
// (the slot untouched) when the player file cannot be opened.
bool load_player(int slot, const std::string& key);

// The two steps of load_player, callable apart: login reads the objects only
// after the password matched.
bool LoadPlayerFile(int slot, const std::string& key);
void LoadPlayerObjs(int slot, const std::string& key);

// The reader on a stream; `file` names it in log lines. Lines may be of any
// length; a carriage return before the line feed is dropped (logged once).
void ReadPlayerFile(std::istream& in, const std::string& file, Player& p);

// The file's text for a character. False when the password could not be put
// in hash form (nothing is to be written then).
bool PlayerFileText(const Player& p, std::string& out);
