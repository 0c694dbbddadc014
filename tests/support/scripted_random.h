// Test support: the random draws of one test scripted, and checked at its end.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "foundation/random.h"

namespace test_support {

// For its lifetime every draw takes the next raw value (what rand() would
// have returned); when it ends the script must have been used up exactly.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(const std::vector<int>& raw_values) { ScriptRandom(raw_values); }
  ~ScriptedRandom() {
    EXPECT_EQ(RandomScriptLeft(), 0) << "scripted draws left (below 0: drawn past the script)";
    StopScriptRandom();
  }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;
};

}  // namespace test_support
