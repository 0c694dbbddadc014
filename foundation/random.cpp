/*
 * Routes every draw through one place: rand() by default, or a test's scripted raw values, each
 * used once and in order.
 */
#include "foundation/random.h"

#include <cstdlib>
#include <vector>

namespace {

// The scripted draws of a test; none in the server.
struct RandomScript {
  bool active = false;
  std::vector<int> values;
  std::size_t next = 0;
  int overdrawn = 0;
};

RandomScript script;

int Draw() {
  if (!script.active) return std::rand();
  if (script.next < script.values.size()) return script.values[script.next++];
  // Past the end of the script each draw returns 0 and is counted, so with 2 values and 3 draws
  // RandomScriptLeft gives 0 - 1 = -1.
  ++script.overdrawn;
  return 0;
}

}  // namespace

int Random(int n) {
  // Nothing is drawn here, so a script is not advanced.
  if (n <= 0) return 0;
  return Draw() % n;
}

void SeedRandom(unsigned seed) { std::srand(seed); }

void ScriptRandom(const std::vector<int>& raw_values) {
  script = RandomScript{true, raw_values, 0, 0};
}

int RandomScriptLeft() {
  if (!script.active) return 0;
  return static_cast<int>(script.values.size() - script.next) - script.overdrawn;
}

void StopScriptRandom() { script = RandomScript{}; }
