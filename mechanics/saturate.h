// Sums of game numbers taken in 64 bits and kept inside the int range, so
// that hostile data can never overflow a stat.
#pragma once

#include <climits>

inline int SaturateInt(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// field += amount, saturating.
inline void AddSaturated(int& field, long long amount) {
  field = SaturateInt(static_cast<long long>(field) + amount);
}
