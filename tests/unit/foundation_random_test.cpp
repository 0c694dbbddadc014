// The one random function: rand() in the server, a scripted source in tests.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/random.h"
#include "support/scripted_random.h"

namespace {

TEST(ScriptedRandom, EachDrawTakesTheNextValueModuloN) {
  ScriptRandom({7, 25, 3});
  EXPECT_EQ(Random(5), 2);
  EXPECT_EQ(Random(10), 5);
  EXPECT_EQ(RandomScriptLeft(), 1);
  EXPECT_EQ(Random(0), 0);  // no draw for an empty range
  EXPECT_EQ(Random(-2), 0);
  EXPECT_EQ(RandomScriptLeft(), 1);
  EXPECT_EQ(Random(100), 3);
  EXPECT_EQ(RandomScriptLeft(), 0);
  EXPECT_EQ(Random(4), 0);  // past the script
  EXPECT_EQ(RandomScriptLeft(), -1);
  StopScriptRandom();
  EXPECT_EQ(RandomScriptLeft(), 0);
}

TEST(ScriptedRandom, ANewScriptReplacesTheOldAndStoppingGivesRandBack) {
  ScriptRandom({1, 2, 3});
  ScriptRandom({9});
  EXPECT_EQ(Random(10), 9);
  EXPECT_EQ(RandomScriptLeft(), 0);
  StopScriptRandom();
  SeedRandom(5);
  const int a = Random(1000);
  std::srand(5);
  EXPECT_EQ(a, std::rand() % 1000);
}

TEST(ScriptedRandom, TheGuardChecksTheScriptWasUsedUpExactly) {
  {
    test_support::ScriptedRandom draws({4, 8});
    EXPECT_EQ(Random(3), 1);
    EXPECT_EQ(Random(3), 2);
  }
  EXPECT_NONFATAL_FAILURE(
      {
        test_support::ScriptedRandom draws({4, 8});
        Random(3);
      },
      "Which is: 1");
  EXPECT_NONFATAL_FAILURE(
      {
        test_support::ScriptedRandom draws({4});
        Random(3);
        Random(3);
      },
      "Which is: -1");
  // Each guard gives rand() back when it ends.
  SeedRandom(11);
  const int a = Random(1000);
  std::srand(11);
  EXPECT_EQ(a, std::rand() % 1000);
}

}  // namespace
