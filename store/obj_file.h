#pragma once
// The player's object file: the objects a character carries and wears, in the
// block form of an area file ("#AREA 0", then one "#OBJ" block per object,
// headed by its uid at saving time, each container followed by its contents).

#include <string>

#include "foundation/player.h"

// The worn slots in the order of the save files: "golova" comes before
// "letaet".
inline constexpr int kFileWearOrder[NUM_WEAR_SLOTS] = {
    WEAR_OSVESHENIE, WEAR_SHEYA,      WEAR_PLECHI,        WEAR_GRUD,           WEAR_TELO,
    WEAR_PALCI_LEV,  WEAR_PALCI_PRAV, WEAR_LEV_ZAPYASTIE, WEAR_PRAV_ZAPYASTIE, WEAR_BEDRA,
    WEAR_NOGI,       WEAR_STUPNI,     WEAR_ORUG_P,        WEAR_ORUG_L,         WEAR_RUKI,
    WEAR_GOLOVA,     WEAR_LETAET,     WEAR_USHI,
};

// Deepest chain of containers written or re-created inside one carried object.
constexpr int kMaxSavedNesting = 32;

// A text value as the save files write it: on its key's line, so any carriage
// return or line feed inside it is left out.
std::string FileTextValue(const std::string& value);

// The object file's text for the slot's carried and worn objects.
std::string SaveObjPlayer(int slot);

// Appends the block of one object, then (SaveContainer) those of its
// contents, depth first. A content that would close a cycle or nest deeper
// than kMaxSavedNesting is written as a 0 entry (logged).
void SaveObjFileA(int uid, std::string& out);

// The object step of the login: empties area 0, reads the object file of
// `key` into it and gives the slot's inventory and worn slots new instances in
// place of the saved uids. A saved uid that is not re-created is dropped
// (logged), the totals are recomputed and a dropped worn object's bonuses come
// off the character when they are known.
void LoadObjPlayer(int slot, const std::string& key);

// The same with the objects already read into area 0 (tests feed text).
void ReplaceSavedUids(int slot);
