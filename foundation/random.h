#pragma once

// Every random choice of the game goes through here, so that tests can seed
// the generator with SeedRandom (or srand) and replay a rule's draws.

// rand() % n for n > 0; 0 otherwise.
int Random(int n);

// Seeds the generator (the server does it once at start, from the clock).
void SeedRandom(unsigned seed);
