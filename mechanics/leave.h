// The end of a slot's connection as the game sees it. Handlers never own
// sockets: they end a connection here, and the loop closes the socket at the
// end of the step, after what was queued for the slot is out.
#pragma once

// A character in the game leaves it: every other slot in the game reads
// "# {W<name> {wпокидает этот мир.", the character stands up and is saved.
// Then, in every status, the slot's character is cleared, the slot goes back
// to status 0 and is marked to be closed; from then on nothing more is
// handled or sent for it. A slot already marked is left as it is.
void EndConnection(int slot);
