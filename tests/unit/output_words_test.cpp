/*
 * Checks the helpers that turn numbers into text: the phrase for a hit of some damage against a
 * maximum, the condition line a viewer gets about a player or a mob, and a player's status words
 * for needs, movement, position and grades. Each table walks the edges of every band, both ends of
 * each, plus values above the range, zero and negative inputs. The fixture tests start from a
 * fresh world, write fields straight into players or mobs, call a function by slot or id, and
 * compare the text the viewer slot was sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/player.h"
#include "foundation/world.h"
#include "output/words.h"
#include "support/fresh_test.h"
#include "support/output_capture.h"

using test_views::CapturedSlot;
using test_views::Colored;

namespace {

// One row: the damage dealt, the maximum it is measured against, and the exact phrase expected.
struct UdarCase {
  int damage;
  int maximum;
  const char* phrase;
};

// The phrase depends on the ratio, not on raw damage: 9/10 falls in the same band as 99/100, while
// 89/100 drops to the next. Damage at or above the maximum gives the top phrase, 1/1000 still
// gives the lowest, and a maximum of 0 gives an empty string whatever the damage.
TEST(GetStringUdar, BandEdges) {
  const std::vector<UdarCase> cases = {
      {30, 20, "--- === (...) > ... < УБИВАЕТ > ... < (...) === ---"},
      {20, 20, "--- === (...) > ... < УБИВАЕТ > ... < (...) === ---"},
      {99, 100, "--- === > ... < СТИРАЕТ В ПЫЛЬ > ... < === ---"},
      {9, 10, "--- === > ... < СТИРАЕТ В ПЫЛЬ > ... < === ---"},
      {89, 100, "--- === > ... < СТИРАЕТ В ПОРОШОК > ... < === ---"},
      {80, 100, "--- === > ... < СТИРАЕТ В ПОРОШОК > ... < === ---"},
      {79, 100, "--- === > ... < ПЕРЕМАЛЫВАЕТ > ... < === ---"},
      {60, 100, "--- === > ... < ПЕРЕМАЛЫВАЕТ > ... < === ---"},
      {59, 100, "=== > ... < УЖАСНО УРОДУЕТ > ... < === "},
      {50, 100, "=== > ... < УЖАСНО УРОДУЕТ > ... < === "},
      {49, 100, "=== > ... < СТРАШНО УРОДУЕТ > ... < ==="},
      {45, 100, "=== > ... < СТРАШНО УРОДУЕТ > ... < ==="},
      {44, 100, "=== > ... < УРОДУЕТ> ... < ==="},
      {40, 100, "=== > ... < УРОДУЕТ> ... < ==="},
      {39, 100, "--- > ... < УЖАСНО КАЛЕЧИТ > ... < ---"},
      {35, 100, "--- > ... < УЖАСНО КАЛЕЧИТ > ... < ---"},
      {34, 100, "--- > ... < СТРАШНО КАЛЕЧИТ > ... < ---"},
      {30, 100, "--- > ... < СТРАШНО КАЛЕЧИТ > ... < ---"},
      {29, 100, "--- === КАЛЕЧИТ === ---"},
      {25, 100, "--- === КАЛЕЧИТ === ---"},
      {24, 100, "--- === УЖАСНО ПОВРЕЖДАЕТ === ---"},
      {20, 100, "--- === УЖАСНО ПОВРЕЖДАЕТ === ---"},
      {19, 100, " === ПОВРЕЖДАЕТ ==="},
      {15, 100, " === ПОВРЕЖДАЕТ ==="},
      {14, 100, "задевает"},
      {10, 100, "задевает"},
      {9, 100, "слегка задевает"},
      {5, 100, "слегка задевает"},
      {4, 100, "царапает"},
      {3, 100, "царапает"},
      {2, 100, "слегка царапает"},
      {1, 100, "слабо касается"},
      {1, 1000, "слабо касается"},
      {5, 0, ""},
      {0, 0, ""},
  };
  // The streamed damage/maximum pair names the row that failed.
  for (const UdarCase& c : cases)
    EXPECT_EQ(GetStringUdar(c.damage, c.maximum), c.phrase) << c.damage << "/" << c.maximum;
}

// viewer is slot 0, whose sent text the tests read with Take(); target gives slot 1, the player
// being looked at.
class ConditionLine : public test_support::FreshTest {
 protected:
  CapturedSlot viewer{0};
  CapturedSlot target{1};
};

// Shared by the player and mob tests, so both must map hp against a maximum onto the same bands
// and phrases.
struct SostCase {
  int hp;
  int hpmax;
  const char* phrase;  // nullptr: no line at all
};

// Bands are ten points wide except 79..60 and 29..10, which span twenty; only exactly full hp
// gives the top line, hp above the maximum gives none, and negative hp stays in the last band.
const std::vector<SostCase> kSostCases = {
    {100, 100, " {Cв прекрасном состоянии{w."},
    {101, 100, nullptr},
    {99, 100, " {Bимеет несколько маленьких ран и царапин{w."},
    {90, 100, " {Bимеет несколько маленьких ран и царапин{w."},
    {89, 100, " {Bимеет много маленьких ран, синяков и царапин{w."},
    {80, 100, " {Bимеет много маленьких ран, синяков и царапин{w."},
    {79, 100, " {Gимеет довольно много ран{w."},
    {60, 100, " {Gимеет довольно много ран{w."},
    {59, 100, " {Yимеет несколько больших опасных ран и царапин{w."},
    {50, 100, " {Yимеет несколько больших опасных ран и царапин{w."},
    {49, 100, " {Yимеет много больших опасных ран и царапин{w."},
    {40, 100, " {Yимеет много больших опасных ран и царапин{w."},
    {39, 100, " {Mвыглядит сильно поврежденным{w."},
    {30, 100, " {Mвыглядит сильно поврежденным{w."},
    {29, 100, " {Mвыглядит очень сильно поврежденным{w."},
    {10, 100, " {Mвыглядит очень сильно поврежденным{w."},
    {9, 100, " {Rв ужасном состоянии{w."},
    {0, 100, " {Rв ужасном состоянии{w."},
    {-5, 100, " {Rв ужасном состоянии{w."},
    // A maximum of 0: no line unless the hit points are negative.
    {5, 0, nullptr},
    {0, 0, nullptr},
    {-1, 0, " {Rв ужасном состоянии{w."},
};

// Each row expects the {W-tagged name, the phrase and CR LF, or nothing for a null phrase; Take()
// is called every row, so each comparison sees only that row's output.
TEST_F(ConditionLine, PlayerBands) {
  target.player().name_1 = "Иван";
  for (const SostCase& c : kSostCases) {
    target.player().hp = c.hp;
    target.player().hpmax_n = c.hpmax;
    CoutSostPlayerEffects(0, 1);
    std::string expected = c.phrase ? Colored(std::string("{WИван") + c.phrase + "\r\n") : "";
    EXPECT_EQ(viewer.Take(), expected) << c.hp << "/" << c.hpmax;
  }
}

// An admin level on the target does not change how the name is tagged: it keeps the {W a plain
// player gets.
TEST_F(ConditionLine, ImmortalIsStillWhite) {
  target.player().name_1 = "Бог";
  target.player().admin = 5;
  target.player().hp = target.player().hpmax_n = 10;
  CoutSostPlayerEffects(0, 1);
  EXPECT_EQ(viewer.Take(), Colored("{WБог {Cв прекрасном состоянии{w.\r\n"));
}

// Mob 7 runs through the same table; a mob's name carries {Y where a player's carries {W.
TEST_F(ConditionLine, MobBands) {
  MOB& m = mobs[7];
  m.name_1 = "Волк";
  for (const SostCase& c : kSostCases) {
    m.hp = c.hp;
    m.hpmax = c.hpmax;
    CoutSostMobEffects(0, 7);
    std::string expected = c.phrase ? Colored(std::string("{YВолк") + c.phrase + "\r\n") : "";
    EXPECT_EQ(viewer.Take(), expected) << c.hp << "/" << c.hpmax;
  }
}

TEST_F(ConditionLine, UnknownMobAddsNothing) {
  // A default mob has hp 0 of 0: no line, and the table keeps its size.
  CoutSostMobEffects(0, 42);
  EXPECT_EQ(viewer.Take(), "");
  EXPECT_TRUE(mobs.empty());
}

// Slot numbers above the player table and negative ones both print nothing.
TEST_F(ConditionLine, TargetOutsideTheSlots) {
  CoutSostPlayerEffects(0, 60);
  CoutSostPlayerEffects(0, -1);
  EXPECT_EQ(viewer.Take(), "");
}

// p refers into players, so assigning to p changes what the functions read for index 3.
class StatusWords : public test_support::FreshTest {
 protected:
  Player& p = players[3];
};

// level goes into both eat and drink, maximum into both maxima, threshold into both golod and
// jajda, so one row checks the hunger and the thirst word together.
struct NeedCase {
  int level, maximum, threshold;
  const char* hunger;
  const char* thirst;
};

// With threshold 300 and maximum 1000: 990 and up give нет, 989..301 the можешь form, 300..151 the
// хочешь form, 150 (half the threshold) down to 76 the сильный form, and 75 (a quarter) and below
// the невозможный form. A level that is both within 10 of the maximum and at or below the
// threshold takes the хочешь form.
TEST_F(StatusWords, HungerAndThirst) {
  const std::vector<NeedCase> cases = {
      {995, 1000, 300, "нет", "нет"},
      {990, 1000, 300, "нет", "нет"},
      {989, 1000, 300, "можешь есть", "можешь пить"},
      {500, 1000, 300, "можешь есть", "можешь пить"},
      {301, 1000, 300, "можешь есть", "можешь пить"},
      {300, 1000, 300, "хочешь есть", "хочешь пить"},
      {151, 1000, 300, "хочешь есть", "хочешь пить"},
      {150, 1000, 300, "сильный", "сильная"},
      {76, 1000, 300, "сильный", "сильная"},
      {75, 1000, 300, "невозможный", "невозможная"},
      {0, 1000, 300, "невозможный", "невозможная"},
      {-40, 1000, 300, "невозможный", "невозможная"},
      // A threshold within 10 of the maximum: the later test wins.
      {992, 1000, 995, "хочешь есть", "хочешь пить"},
      {0, 0, 0, "невозможный", "невозможная"},
  };
  for (const NeedCase& c : cases) {
    // A fresh Player each row keeps the previous row's fields from leaking in.
    p = Player();
    p.eat = p.drink = c.level;
    p.eatmax = p.drinkmax = c.maximum;
    p.golod = p.jajda = c.threshold;
    EXPECT_EQ(GetStringGolod(3), c.hunger) << c.level;
    EXPECT_EQ(GetStringJajda(3), c.thirst) << c.level;
  }
}

// Only go mode 0 has a word; every other tested mode, the position fly and an empty position all
// give an empty string.
TEST_F(StatusWords, MovementAndPosition) {
  const std::vector<std::pair<int, const char*>> go = {{0, "пешком"}, {1, ""}, {2, ""}, {7, ""}};
  for (const auto& [mode, word] : go) {
    p.go = mode;
    EXPECT_EQ(GetStringDvijPlayer(3), word) << mode;
  }
  const std::vector<std::pair<const char*, const char*>> sost = {
      {"normal", "нормал"}, {"sit", "сидишь"}, {"sleep", "спишь"}, {"fly", ""}, {"", ""}};
  for (const auto& [pos, word] : sost) {
    p.sost = pos;
    EXPECT_EQ(GetStringSostPlayer(3), word) << pos;
  }
}

// Bands are ten wide with the upper edge inclusive, from 100..91 down to 10..6; 5 and below give
// нет, and anything above 100 gives an empty string.
TEST_F(StatusWords, GradesAtBandEdges) {
  const std::vector<std::pair<int, const char*>> grades = {
      {101, ""},
      {100, "отлично"},
      {91, "отлично"},
      {90, "очень хорошо"},
      {81, "очень хорошо"},
      {80, "хорошо"},
      {71, "хорошо"},
      {70, "очень неплохо"},
      {61, "очень неплохо"},
      {60, "средне"},
      {51, "средне"},
      {50, "удовл"},
      {41, "удовл"},
      {40, "неудовл"},
      {31, "неудовл"},
      {30, "плохо"},
      {21, "плохо"},
      {20, "очень плохо"},
      {11, "очень плохо"},
      {10, "ужасно"},
      {6, "ужасно"},
      {5, "нет"},
      {0, "нет"},
      {-20, "нет"},
  };
  for (const auto& [value, word] : grades) {
    p.ataka_n = value;
    EXPECT_EQ(GetStringOcen(3, "ataka"), word) << value;
  }
}

// Each stat name reads its own field: 95 lands in the top band, 55 in 60..51, 15 in 20..11 and 1
// below 6, while a name not handled gives an empty string.
TEST_F(StatusWords, GradeReadsTheNamedStat) {
  p.zashita_n = 95;
  p.mag_zashita_n = 55;
  p.ataka_n = 15;
  p.mag_ataka_n = 1;
  EXPECT_EQ(GetStringOcen(3, "zashita"), "отлично");
  EXPECT_EQ(GetStringOcen(3, "mag_zashita"), "средне");
  EXPECT_EQ(GetStringOcen(3, "ataka"), "очень плохо");
  EXPECT_EQ(GetStringOcen(3, "mag_ataka"), "нет");
  EXPECT_EQ(GetStringOcen(3, "sila"), "");
}

}  // namespace
