// Standing, sitting and sleeping, on the floor or on furniture with places.
// A character's sost and where_sit change in the game only through these.
#pragma once

// Sits the character down on the floor (obj 0) or on the furniture with uid obj.
void SitPlayer(int slot, int obj);
// Lays the character down to sleep on the floor (obj 0) or on furniture obj.
void SleepPlayer(int slot, int obj);
// Gives back the place the character holds on his furniture, without a word.
void GiveSeatBack(int slot);

// Stands the character up when he sits or sleeps, giving back his place.
void StandPlayer(int slot);
