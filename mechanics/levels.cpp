#include "mechanics/levels.h"

#include <string>

#include "foundation/log.h"
#include "foundation/player.h"
#include "foundation/random.h"
#include "foundation/saturate.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "output/messages.h"

namespace {

// Beyond this many points a level draws only the remainder of an even split:
// one draw per point would stall the server on a hostile wisdom.
constexpr long long kDrawnPoints = 90;

// The points of one level spread over the counters, each point raising the
// counter chosen by Random(n).
void DrawPoints(long long points, long long* counters, int n) {
  if (points <= 0) return;
  long long drawn = points;
  if (points > kDrawnPoints) {
    for (int i = 0; i < n; ++i) counters[i] = points / n;
    drawn = points % n;
  }
  for (long long i = 0; i < drawn; ++i) ++counters[Random(n)];
}

// The maxima of one level, then hp, mana and mv filled to them.
template <class Character>
void RaiseMaxima(Character& c) {
  AddSaturated(c.hpmax, 2LL * c.sila);
  AddSaturated(c.manamax, 2LL * c.mudrost);
  AddSaturated(c.mvmax, 3LL * c.sila);
  c.hp = c.hpmax;
  c.mana = c.manamax;
  c.mv = c.mvmax;
}

// The stats that the counters of a level go to, counter by counter: the
// first nine for a mob, all eleven for a player.
template <class Character>
void AddPoints(Character& c, const long long* counters, int n) {
  int* stats[11] = {&c.zashita, &c.mag_zashita, &c.ataka,  &c.lovkost, &c.mag_ataka, &c.sila,
                    &c.mudrost, &c.intellect,   &c.dikcia, &c.pamyat,  &c.obayanie};
  for (int i = 0; i < n; ++i) AddSaturated(*stats[i], counters[i]);
}

template <class Character, int kCounters>
void OneLevel(Character& c) {
  const long long points = c.mudrost / 6;
  RaiseMaxima(c);
  long long counters[kCounters] = {};
  DrawPoints(points, counters, kCounters);
  AddPoints(c, counters, kCounters);
}

// One level of experience: the counter, the levels, the maxima from the
// current strength and wisdom, practices and trainings, and the three lines.
void GainLevel(int slot, Player& p) {
  AddSaturated(p.opit, 1000);
  AddSaturated(p.level_n, 1);
  AddSaturated(p.level, 1);
  const long long hp = 2LL * p.sila_n;
  const long long mana = 2LL * p.mudrost_n;
  const long long mv = 3LL * p.sila_n;
  AddSaturated(p.hpmax, hp);
  AddSaturated(p.hpmax_n, hp);
  AddSaturated(p.manamax, mana);
  AddSaturated(p.manamax_n, mana);
  AddSaturated(p.mvmax, mv);
  AddSaturated(p.mvmax_n, mv);
  const int prakt = p.intellect_n / 3;
  const int tren = p.mudrost_n / 8;
  AddSaturated(p.prakt, prakt);
  AddSaturated(p.tren, tren);
  SendString(slot, "{CПоздравляем! Вы достигли " + itos(p.level) + " уровня!{w", true);
  SendString(slot,
             "Вы получаете: {R" + itos(hp) + "{w hp, {B" + itos(mana) + "{w mana, {y" + itos(mv) +
                 "{w mv.",
             true);
  SendString(slot, "Тренировок: {W" + itos(tren) + "{w, практик: {W" + itos(prakt) + "{w", true);
}

}  // namespace

void CalculateOneLevelMob(MOB& mob) { OneLevel<MOB, 9>(mob); }

void CalculateLevelMob(MOB& mob, int n) {
  for (int i = 0; i < n; ++i) CalculateOneLevelMob(mob);
}

void CalculateOneLevelPlayer(int slot) {
  Player* p = FindPlayer(slot);
  if (p == nullptr) return;
  OneLevel<Player, 11>(*p);
  AddSaturated(p->level, 1);
}

void CalculateLevelPlayer(int slot, int n) {
  for (int i = 0; i < n; ++i) CalculateOneLevelPlayer(slot);
}

void CalculateOpitPlayer(int slot, bool prompt) {
  Player* p = FindPlayer(slot);
  if (p == nullptr) return;
  for (int gained = 0; p->opit < 1; ++gained) {
    if (gained == kMaxLevelsPerCall) {
      // An experience far below zero (an edited file, a kill of a mob of a
      // huge level) would flood the player and stall the tick in one go.
      TypeString("Levels: " + p->name_1 + " gained " + itos(gained) +
                     " levels at once, opit still " + itos(p->opit) + "; the rest follows\n",
                 true);
      return;
    }
    GainLevel(slot, *p);
    if (prompt) CoutPromt(slot, true);
  }
}
