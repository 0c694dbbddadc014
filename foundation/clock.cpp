#include "foundation/clock.h"

// <chrono> cannot be compiled with the KOI8-R execution charset (its "µs"
// literal has no KOI8-R byte), so the POSIX clocks are used.
#include <time.h>

namespace {
bool fake_clock = false;
long long fake_wall = 0;
long long fake_mono = 0;
}  // namespace

long long NowSeconds() {
  if (fake_clock) return fake_wall;
  return static_cast<long long>(::time(nullptr));
}

long long MonotonicMillis() {
  if (fake_clock) return fake_mono;
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void SetFakeClock(long long wall_seconds, long long mono_millis) {
  fake_clock = true;
  fake_wall = wall_seconds;
  fake_mono = mono_millis;
}

void ClearFakeClock() { fake_clock = false; }
