// Monotonic milliseconds for the test harness (<chrono> cannot be built with
// the KOI8-R execution charset).
#pragma once
#include <time.h>

namespace e2e {
inline long long NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}
}  // namespace e2e
