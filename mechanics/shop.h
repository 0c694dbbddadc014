// Buying from a shopkeeper (a mob of type "shopper"): the ware named from
// his trade list, its stock, the payment and his takings, and a new object
// put straight into the buyer's inventory.
#pragma once

#include <string>

// Sells the buyer the ware named "[N.]name": the N-th ware of the trade list
// whose nominative name begins with the name, counted across the rows in
// order. No carry test is made. A mob that is no shopkeeper does nothing.
void KupitObj(int slot, int mob_uid, std::string ware);
