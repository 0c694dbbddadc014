#pragma once

// The one source of time for the server. Tests replace both clocks with a
// fake one so that the tick logic can be driven without waiting.

// Wall-clock time in seconds since the epoch.
long long NowSeconds();

// A clock that never goes back, in milliseconds from an arbitrary origin.
long long MonotonicMillis();

// From now on NowSeconds and MonotonicMillis answer these values.
void SetFakeClock(long long wall_seconds, long long mono_millis);

// Back to the real clocks.
void ClearFakeClock();
