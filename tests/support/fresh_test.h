// Test support: the one reset every test starts from. A fixture derives
// from FreshTest (or holds a WorldBuilder, which resets the same way): the
// whole game and the server's own globals are at their start values before
// its members are made and again after they are gone.
#pragma once

#include <gtest/gtest.h>

#include "server/globals.h"

namespace test_support {

class FreshTest : public ::testing::Test {
 protected:
  FreshTest() { ResetServer(); }
  ~FreshTest() override { ResetServer(); }
};

}  // namespace test_support
