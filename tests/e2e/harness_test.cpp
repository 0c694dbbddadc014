// The end-to-end harness itself: a start whose port was taken meanwhile
// moves to another port instead of failing the test.
#include <gtest/gtest.h>

#include <string>

#include "support/client.h"
#include "support/fixture_world.h"
#include "support/server.h"

TEST(Harness, StartMovesOnWhenThePortWasTaken) {
  e2e::Server first(e2e::FixtureWorld());
  e2e::Server second(e2e::FixtureWorld(), false);
  second.port = first.port;
  second.WriteFile("server.ini", e2e::SetIniKey(second.ReadFile("server.ini"), "port",
                                                std::to_string(first.port)));
  ASSERT_TRUE(second.Start());
  EXPECT_NE(second.port, first.port);
  e2e::Client c(second.port);
  EXPECT_FALSE(c.ReadUntil("Choose the codeing, please: ").empty());
}
