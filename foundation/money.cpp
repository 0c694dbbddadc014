// Paying from a character's purse.
#include "foundation/money.h"

#include <climits>

#include "foundation/player.h"

long long MoneyInSilver(long long gold, long long serebro) {
  __int128 sum = static_cast<__int128>(gold) * 100 + serebro;
  if (sum > LLONG_MAX) return LLONG_MAX;
  if (sum < LLONG_MIN) return LLONG_MIN;
  return static_cast<long long>(sum);
}

// The coins to break are counted in one step (in 128-bit arithmetic, so that
// no purse or price can overflow), giving what breaking them one at a time gives.
long long MoneyMinus(int slot, long long price, int depth) {
  Player* p = FindPlayer(slot);
  if (!p) return -1;
  if (p->serebro >= price) {
    p->serebro -= price;
    return depth;
  }
  if (p->gold <= 0) return -1;
  const __int128 need = static_cast<__int128>(price) - p->serebro;
  const __int128 coins = (need + 99) / 100;
  if (coins <= p->gold) {
    p->gold -= static_cast<long long>(coins);
    p->serebro = static_cast<long long>(p->serebro + coins * 100 - price);
    return depth + static_cast<long long>(coins);
  }
  // Too little money: every coin is broken into silver, no price is taken.
  // A purse whose silver total would not fit stays as it is.
  const __int128 total = static_cast<__int128>(p->gold) * 100 + p->serebro;
  if (total <= LLONG_MAX) {
    p->serebro = static_cast<long long>(total);
    p->gold = 0;
  }
  return -1;
}
