#include "mechanics/levels.h"

#include "foundation/random.h"
#include "mechanics/saturate.h"

namespace {

// Beyond this many points a level draws only the remainder of an even split:
// one draw per point would stall the start on a hostile wisdom.
constexpr long long kDrawnPoints = 90;

}  // namespace

void CalculateOneLevelMob(MOB& mob) {
  const long long points = mob.mudrost / 6;

  AddSaturated(mob.hpmax, 2LL * mob.sila);
  AddSaturated(mob.manamax, 2LL * mob.mudrost);
  AddSaturated(mob.mvmax, 3LL * mob.sila);
  mob.hp = mob.hpmax;
  mob.mana = mob.manamax;
  mob.mv = mob.mvmax;

  long long counters[9] = {};
  if (points > 0) {
    long long drawn = points;
    if (points > kDrawnPoints) {
      for (long long& c : counters) c = points / 9;
      drawn = points % 9;
    }
    for (long long i = 0; i < drawn; ++i) ++counters[Random(9)];
  }
  int* stats[9] = {&mob.zashita, &mob.mag_zashita, &mob.ataka,     &mob.lovkost, &mob.mag_ataka,
                   &mob.sila,    &mob.mudrost,     &mob.intellect, &mob.dikcia};
  for (int i = 0; i < 9; ++i) AddSaturated(*stats[i], counters[i]);
}

void CalculateLevelMob(MOB& mob, int n) {
  for (int i = 0; i < n; ++i) CalculateOneLevelMob(mob);
}
