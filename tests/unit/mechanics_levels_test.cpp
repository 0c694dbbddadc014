// Player levels: the level-ups of the immortals' level command and the
// experience countdown that the tick runs every second.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "mechanics/levels.h"
#include "support/count.h"
#include "support/scripted_random.h"
#include "support/world_builder.h"

namespace {

using test_support::CountOf;
using test_support::ScriptedRandom;
using test_support::WorldBuilder;
using test_views::Colored;

// Builds the expected level-up text for one level, color codes included, from the level reached
// and its five gains.
std::string LevelLines(int level, int hp, int mana, int mv, int tren, int prakt) {
  return "{CПоздравляем! Вы достигли " + std::to_string(level) + " уровня!{w\r\nВы получаете: {R" +
         std::to_string(hp) + "{w hp, {B" + std::to_string(mana) + "{w mana, {y" +
         std::to_string(mv) + "{w mv.\r\nТренировок: {W" + std::to_string(tren) +
         "{w, практик: {W" + std::to_string(prakt) + "{w\r\n";
}

class Levels : public ::testing::Test {
 protected:
  void SetUp() override {
    w.Room(1, 1, "Поляна");
    Player& p = w.Join(0, "Олег", 1, 1);
    p.sila = 4;
    p.sila_n = 5;  // a worn bonus: the gains use the current values
    p.mudrost = 7;
    p.mudrost_n = 15;
    p.intellect_n = 8;
    p.level = p.level_n = 1;
    p.hpmax = p.hpmax_n = 100;
    p.manamax = p.manamax_n = 50;
    p.mvmax = p.mvmax_n = 80;
    p.hp = 40;
  }
  Player& P() { return players[0]; }
  WorldBuilder w;
};

TEST_F(Levels, ThreeLevelsFromOneCallWithAPromptEach) {
  P().opit = -2500;
  // From opit -2500, each level adds 1000: -1500, -500, then 500, which ends the run at three
  // levels. Each level gains 2 × sila_n 5 = 10 hp, 2 × mudrost_n 15 = 30 mana and 3 × sila_n 5 =
  // 15 mv.
  CalculateOpitPlayer(0, true);
  const std::string prompt = "\r\n>\r\n";
  EXPECT_EQ(w.Read(0),
            Colored(LevelLines(2, 10, 30, 15, 1, 2) + prompt + LevelLines(3, 10, 30, 15, 1, 2) +
                    prompt + LevelLines(4, 10, 30, 15, 1, 2) + prompt));
  EXPECT_EQ(P().opit, 500);
  EXPECT_EQ(P().level, 4);
  EXPECT_EQ(P().level_n, 4);
  EXPECT_EQ(P().hpmax, 130);
  EXPECT_EQ(P().hpmax_n, 130);
  EXPECT_EQ(P().manamax_n, 140);
  EXPECT_EQ(P().mvmax, 125);
  EXPECT_EQ(P().hp, 40);  // the present values stay
  EXPECT_EQ(P().prakt, 6);
  EXPECT_EQ(P().tren, 3);

  CalculateOpitPlayer(0, true);  // opit 500: nothing
  EXPECT_EQ(w.Read(0), "");
}

TEST_F(Levels, PracticesAndTrainingsRoundTowardZero) {
  struct Case {
    int intellect_n, mudrost_n, prakt, tren;
  } cases[] = {{8, 15, 2, 1}, {2, 7, 0, 0}, {-4, -9, -1, -1}, {9, 16, 3, 2}};
  for (const Case& c : cases) {
    P().opit = 0;
    P().prakt = P().tren = 0;
    P().intellect_n = c.intellect_n;
    P().mudrost_n = c.mudrost_n;
    CalculateOpitPlayer(0, false);
    EXPECT_EQ(P().prakt, c.prakt) << c.intellect_n;
    EXPECT_EQ(P().tren, c.tren) << c.mudrost_n;
    EXPECT_EQ(CountOf(w.Read(0), ">"), 0u);  // no prompt when not asked
  }
}

TEST_F(Levels, FarBelowZeroGainsAHundredLevelsAPassAndSaturates) {
  // A pass adds 1000 opit per level but stops after kMaxLevelsPerCall levels, so INT_MIN stays
  // negative and the next call carries on.
  P().opit = INT_MIN;
  P().sila_n = INT_MAX;
  CalculateOpitPlayer(0, true);
  const std::string got = w.Read(0);
  EXPECT_EQ(CountOf(got, "Поздравляем"), size_t(kMaxLevelsPerCall));
  EXPECT_EQ(CountOf(got, ">\r\n"), size_t(kMaxLevelsPerCall));
  EXPECT_EQ(P().level, 1 + kMaxLevelsPerCall);
  EXPECT_EQ(P().opit, INT_MIN + 1000 * kMaxLevelsPerCall);
  EXPECT_EQ(P().hpmax, INT_MAX);
  EXPECT_EQ(P().mvmax_n, INT_MAX);
  // 4294967294 is 2 × INT_MAX: the gain is shown in full while the maximum stops at INT_MAX.
  EXPECT_NE(got.find(Colored("Вы получаете: {R4294967294{w hp")), std::string::npos);

  CalculateOpitPlayer(0, false);  // the next second goes on
  EXPECT_EQ(P().level, 1 + 2 * kMaxLevelsPerCall);
}

TEST_F(Levels, OnePlayerLevelRaisesTheBaseValues) {
  P().mudrost = 13;               // two points
  // mudrost 13 yields 13 / 6 = 2 points; the draws pick the counters, and 21 lands on counter 10.
  ScriptedRandom draws({9, 21});  // counters 9 (pamyat) and 10 (obayanie)
  CalculateOneLevelPlayer(0);
  // 100 + 2 × sila 4 = 108 hp, 50 + 2 × mudrost 13 = 76 mana and 80 + 3 × sila 4 = 92 mv; the
  // present values are raised to the new maxima.
  EXPECT_EQ(P().hpmax, 108);
  EXPECT_EQ(P().manamax, 76);
  EXPECT_EQ(P().mvmax, 92);
  EXPECT_EQ(P().hp, 108);
  EXPECT_EQ(P().mana, 76);
  EXPECT_EQ(P().mv, 92);
  EXPECT_EQ(P().pamyat, 1);
  EXPECT_EQ(P().obayanie, 1);
  EXPECT_EQ(P().level, 2);
  EXPECT_EQ(P().level_n, 1);    // the copies are the caller's
  EXPECT_EQ(P().hpmax_n, 100);  // to rebuild
  EXPECT_EQ(w.Read(0), "");
}

TEST_F(Levels, EveryCounterGoesToItsStat) {
  P().mudrost = 66;  // eleven points, one per counter
  ScriptedRandom draws({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  CalculateOneLevelPlayer(0);
  const Player& p = P();
  for (int stat : {p.zashita, p.mag_zashita, p.ataka, p.lovkost, p.mag_ataka, p.intellect, p.dikcia,
                   p.pamyat, p.obayanie})
    EXPECT_EQ(stat, 1);
  // sila and mudrost are counters too, and each gains one.
  EXPECT_EQ(p.sila, 5);
  EXPECT_EQ(p.mudrost, 67);
}

TEST_F(Levels, ManyPointsAreSharedOutAndOnlyTheRemainderDrawn) {
  P().mudrost = 600;  // 100 points: 9 for each of 11 counters, one drawn
  ScriptedRandom draws({3});
  CalculateOneLevelPlayer(0);
  // Draw 3 is lovkost's counter, so lovkost gets the nine shared points plus the drawn one.
  EXPECT_EQ(P().lovkost, 10);
  EXPECT_EQ(P().zashita, 9);
  EXPECT_EQ(P().mudrost, 609);
}

TEST_F(Levels, CountedLevelsSaturateAndNoneForACountBelowOne) {
  P().sila = INT_MAX;
  P().mudrost = 5;  // no points: nothing drawn
  // Counts of 0 and below raise no level.
  CalculateLevelPlayer(0, 0);
  CalculateLevelPlayer(0, -3);
  EXPECT_EQ(P().level, 1);
  CalculateLevelPlayer(0, 3);
  EXPECT_EQ(P().level, 4);
  EXPECT_EQ(P().hpmax, INT_MAX);
  EXPECT_EQ(P().mvmax, INT_MAX);
  // mudrost 5 gives 10 mana a level, so 50 + 30 = 80, and 5 / 6 = 0 points, so nothing is drawn.
  EXPECT_EQ(P().manamax, 80);
}

}  // namespace
