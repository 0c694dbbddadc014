// Paying from a character's purse.
#pragma once

// gold * 100 + serebro, in 64 bits.
long long MoneyInSilver(long long gold, long long serebro);

// Pays price silver from the slot's purse, breaking gold coins into silver as
// needed; the result is depth plus the coins broken, or -1 (and no price
// taken, every coin broken into silver) when the purse is short.
long long MoneyMinus(int slot, long long price, int depth = 0);
