// What a player reads about a place: the room view with its exits line, the
// occupant lists of a room, descriptions, movement verbs and object names by
// case. No view sends the prompt; the caller does.
#pragma once

#include <string>

// The full room of the viewer's own area and room; sets the globals area
// and room to them.
void CoutLocation(int viewer);
// The exits line of the viewer's room; sets area and room as well.
void CoutExits(int viewer);

// The other registered players in the game / the mobs of the given room,
// one short line each.
void CoutPlayerLocationEffects(int viewer, int area_number, int room_number);
void CoutMobLocationEffects(int viewer, int area_number, int room_number);

// The description lines of a player, an object or a mob.
void CoutDeskPlayerEffects(int viewer, int target);
void CoutDeskObjEffects(int viewer, int obj_uid);
void CoutDeskMobEffects(int viewer, int mob_uid);

// The arrive ("to") or leave ("out") verb of a player by his movement mode.
std::string TextGoEffects(int slot, const std::string& kind);
// The same for a mob; its leave verb carries the direction's phrase.
std::string TextGoEffectsMobs(int mob_uid, const std::string& kind, int direction);

// The object's name in the case "name_1".."name_6"; "ERROR_TYPE_PEREM" for
// any other case word.
std::string GetNameObjEffects(int obj_uid, const std::string& case_word);
