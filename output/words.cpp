#include "output/words.h"

#include <cstddef>

#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/world.h"
#include "output/view_records.h"

namespace {

// A band of a percentage table: p at or above `from` (the first row needs
// exactly 100); the bands are tested top down.
struct Band {
  float from;
  const char* text;
};

const Band kUdar[] = {
    {100.0f, "--- === (...) > ... < УБИВАЕТ > ... < (...) === ---"},
    {90.0f, "--- === > ... < СТИРАЕТ В ПЫЛЬ > ... < === ---"},
    {80.0f, "--- === > ... < СТИРАЕТ В ПОРОШОК > ... < === ---"},
    {60.0f, "--- === > ... < ПЕРЕМАЛЫВАЕТ > ... < === ---"},
    {50.0f, "=== > ... < УЖАСНО УРОДУЕТ > ... < === "},
    {45.0f, "=== > ... < СТРАШНО УРОДУЕТ > ... < ==="},
    {40.0f, "=== > ... < УРОДУЕТ> ... < ==="},
    {35.0f, "--- > ... < УЖАСНО КАЛЕЧИТ > ... < ---"},
    {30.0f, "--- > ... < СТРАШНО КАЛЕЧИТ > ... < ---"},
    {25.0f, "--- === КАЛЕЧИТ === ---"},
    {20.0f, "--- === УЖАСНО ПОВРЕЖДАЕТ === ---"},
    {15.0f, " === ПОВРЕЖДАЕТ ==="},
    {10.0f, "задевает"},
    {5.0f, "слегка задевает"},
    {3.0f, "царапает"},
    {2.0f, "слегка царапает"},
};
const char* const kUdarWeakest = "слабо касается";

const Band kSost[] = {
    {100.0f, " {Cв прекрасном состоянии{w."},
    {90.0f, " {Bимеет несколько маленьких ран и царапин{w."},
    {80.0f, " {Bимеет много маленьких ран, синяков и царапин{w."},
    {60.0f, " {Gимеет довольно много ран{w."},
    {50.0f, " {Yимеет несколько больших опасных ран и царапин{w."},
    {40.0f, " {Yимеет много больших опасных ран и царапин{w."},
    {30.0f, " {Mвыглядит сильно поврежденным{w."},
    {10.0f, " {Mвыглядит очень сильно поврежденным{w."},
};
const char* const kSostWorst = " {Rв ужасном состоянии{w.";

// The share of value in maximum as the game has always computed it: single
// precision, 100 * (value / maximum).
float Percent(int value, int maximum) {
  return 100.0f * (static_cast<float>(value) / static_cast<float>(maximum));
}

// The row of a table for p: exactly 100 is the first row, above 100 none,
// then half-open bands down to the last one, which takes everything below.
template <std::size_t N>
std::string PickBand(float p, const Band (&bands)[N], const char* below) {
  if (p == bands[0].from) return bands[0].text;
  if (p > bands[0].from) return "";
  for (std::size_t i = 1; i < N; ++i)
    if (p >= bands[i].from) return bands[i].text;
  return below;
}

// The condition phrase for hp out of maximum; "" when no row fits. A maximum
// of 0 reads as the quotient would: no line for hp of 0 or more (infinite or
// undefined share), the worst row for negative hp.
std::string SostPhrase(int hp, int maximum) {
  if (maximum == 0) return hp < 0 ? kSostWorst : "";
  return PickBand(Percent(hp, maximum), kSost, kSostWorst);
}

// Hunger or thirst: the last of the five tests that holds decides.
std::string NeedWord(long long e, long long m, long long g, const char* const words[5]) {
  const char* word = words[0];
  if (e >= m - 10) word = words[0];
  if (e < m - 10 && e > g) word = words[1];
  if (e <= g && e > g / 2) word = words[2];
  if (e <= g / 2 && e > g / 4) word = words[3];
  if (e <= g / 4) word = words[4];
  return word;
}

}  // namespace

std::string GetStringUdar(int damage, int maximum) {
  if (maximum == 0) return "";
  if (damage > maximum) damage = maximum;
  return PickBand(Percent(damage, maximum), kUdar, kUdarWeakest);
}

void CoutSostPlayerEffects(int viewer, int target) {
  const Player& p = PlayerOrEmpty(target);
  std::string phrase = SostPhrase(p.hp, p.hpmax_n);
  if (phrase.empty()) return;
  SendString(viewer, "{W" + p.name_1 + phrase, true);
}

void CoutSostMobEffects(int viewer, int uid) {
  const MOB& m = MobOrEmpty(uid);
  std::string phrase = SostPhrase(m.hp, m.hpmax);
  if (phrase.empty()) return;
  SendString(viewer, "{Y" + m.name_1 + phrase, true);
}

std::string GetStringDvijPlayer(int slot) {
  return PlayerOrEmpty(slot).go == GO_WALK ? "пешком" : "";
}

std::string GetStringGolod(int slot) {
  static const char* const words[5] = {"нет", "можешь есть", "хочешь есть", "сильный",
                                       "невозможный"};
  const Player& p = PlayerOrEmpty(slot);
  return NeedWord(p.eat, p.eatmax, p.golod, words);
}

std::string GetStringJajda(int slot) {
  static const char* const words[5] = {"нет", "можешь пить", "хочешь пить", "сильная",
                                       "невозможная"};
  const Player& p = PlayerOrEmpty(slot);
  return NeedWord(p.drink, p.drinkmax, p.jajda, words);
}

std::string GetStringSostPlayer(int slot) {
  const std::string& sost = PlayerOrEmpty(slot).sost;
  if (sost == "normal") return "нормал";
  if (sost == "sit") return "сидишь";
  if (sost == "sleep") return "спишь";
  return "";
}

std::string GetStringOcen(int slot, const std::string& stat) {
  const Player& p = PlayerOrEmpty(slot);
  int v;
  if (stat == "zashita")
    v = p.zashita_n;
  else if (stat == "mag_zashita")
    v = p.mag_zashita_n;
  else if (stat == "ataka")
    v = p.ataka_n;
  else if (stat == "mag_ataka")
    v = p.mag_ataka_n;
  else
    return "";
  // Bands of ten from the top: 91..100, 81..90, ... 11..20, then 6..10.
  static const struct {
    int from;
    const char* word;
  } grades[] = {
      {91, "отлично"}, {81, "очень хорошо"}, {71, "хорошо"}, {61, "очень неплохо"}, {51, "средне"},
      {41, "удовл"},   {31, "неудовл"},      {21, "плохо"},  {11, "очень плохо"},   {6, "ужасно"},
  };
  if (v > 100) return "";
  for (const auto& g : grades)
    if (v >= g.from) return g.word;
  return "нет";
}
