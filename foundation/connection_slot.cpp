#include "foundation/connection_slot.h"

Connection connections[MAX_PLAYERS];

void ResetConnection(int slot) {
  if (!ValidSlot(slot)) return;
  // Assigning a fresh record gives the buffers' memory back as well.
  connections[slot] = Connection{};
  players[slot].input = std::string();
}

bool SlotClosing(int slot) { return ValidSlot(slot) && connections[slot].closing; }
