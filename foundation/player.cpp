/*
 * Slot lookup, the in-game and immortal tests, and the two resets of a slot's character.
 * FindPlayer checks the range for every caller, so a slot outside 0..59 yields nullptr rather than
 * an index past the end of players.
 */
#include "foundation/player.h"

bool ValidSlot(int slot) { return slot >= 0 && slot < MAX_PLAYERS; }

Player* FindPlayer(int slot) { return ValidSlot(slot) ? &players[slot] : nullptr; }

bool TestImmortal(const Player& p) { return p.admin > 0; }

bool TestInGame(int slot) {
  const Player* p = FindPlayer(slot);
  return p && p->socket != 0 && p->status == STATUS_PLAYING;
}

void Player::ResetPlayer() {
  // Built fresh and then moved over whole, so every field not copied across gets its start value.
  Player fresh;
  fresh.codepage = codepage;
  fresh.socket = socket;
  fresh.status = status;
  fresh.step = step;
  // Moved rather than copied: any half-read input line of the connection survives the reset.
  fresh.input = std::move(input);
  *this = std::move(fresh);
}

void Player::ResetStats(bool full) {
  hpmax_n = hpmax;
  manamax_n = manamax;
  mvmax_n = mvmax;
  zashita_n = zashita;
  mag_zashita_n = mag_zashita;
  mudrost_n = mudrost;
  mag_ataka_n = mag_ataka;
  ataka_n = ataka;
  intellect_n = intellect;
  sila_n = sila;
  level_n = level;
  lovkost_n = lovkost;
  obayanie_n = obayanie;
  align_n = align;
  dikcia_n = dikcia;
  pamyat_n = pamyat;

  eat = eatmax;
  drink = drinkmax;
  pyanka_n = 0;
  ves_n = ves;
  size_n = size;
  fight_wait = 0;
  // opit restarts at 1000 on every reset, full or not.
  opit = 1000;

  if (full) {
    inventar.Reset();
    snaryajenie.Reset();
  }
}
