// A shopkeeper's goods: row number, level, price and stock of every object
// his list names, found among the templates of his own area.
#pragma once

// Sends the goods list when the mob is a shopkeeper ("shopper"), else nothing.
void CoutSpisMob(int viewer, int mob_uid);
