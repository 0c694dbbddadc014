#pragma once

#include <vector>

// Every random choice of the game goes through here. The server draws from
// rand(), seeded once at start; a test may script the draws instead and so
// replay a rule's draws exactly, in their order.

// rand() % n for n > 0; 0 otherwise (and then nothing is drawn).
int Random(int n);

// Seeds the generator (the server does it once at start, from the clock).
void SeedRandom(unsigned seed);

// From now on each draw takes the next of these raw values (what rand()
// would have returned, 0..RAND_MAX) instead of rand(): Random(n) gives
// value % n. A draw past the last value gives 0. Replaces any earlier script.
void ScriptRandom(const std::vector<int>& raw_values);

// The scripted values not drawn yet, less the draws made after the script ran
// out: 0 when the script was used up exactly.
int RandomScriptLeft();

// Back to rand().
void StopScriptRandom();
