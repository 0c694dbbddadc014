// Sums of game numbers taken in 64 bits and kept inside the int range, so
// that hostile data can never overflow a stat or a carried weight or volume.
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

// The same for a 64-bit field (money).
inline void AddSaturated(long long& field, long long amount) {
  if (__builtin_add_overflow(field, amount, &field)) field = amount > 0 ? LLONG_MAX : LLONG_MIN;
}
