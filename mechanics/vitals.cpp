#include "mechanics/vitals.h"

#include <algorithm>
#include <string>

#include "foundation/player.h"
#include "foundation/saturate.h"
#include "foundation/send.h"
#include "mechanics/combat.h"
#include "output/messages.h"

namespace {

// What an hour fed gives in a position: hp, mana and mv, and the sobering.
struct FedHourRow {
  const char* sost;
  int gain;
  int sobering;
};

const FedHourRow kFedHours[] = {
    {"normal", 5, 100},
    {"sit", 10, 150},
    {"sleep", 15, 200},
};

const int kReserveFall = 100;

void AddToVitals(Player& p, long long amount) {
  AddSaturated(p.hp, amount);
  AddSaturated(p.mana, amount);
  AddSaturated(p.mv, amount);
}

// A fed hour: the gain, then the sobering. True when he was told he sobered.
bool FedHour(int slot) {
  Player& p = players[slot];
  const FedHourRow* hour = nullptr;
  for (const FedHourRow& h : kFedHours)
    if (p.sost == h.sost) hour = &h;
  if (hour == nullptr) return false;
  AddToVitals(p, hour->gain);
  bool told = false;
  if (p.pyanka_n > p.pyanka && static_cast<long long>(p.pyanka_n) - hour->sobering <= p.pyanka) {
    SendString(slot, "Ты протрезвел.", true);
    SendToAllRoomMeEffects(slot, ColoredPlayerToken(slot, kNominative) + " протрезвел.", true,
                           true);
    told = true;
  }
  if (p.pyanka_n > 0) p.pyanka_n = std::max(0, p.pyanka_n - hour->sobering);
  return told;
}

// A hungry or thirsty hour: a loss once the reserves are very low or empty.
void StarvingHour(Player& p) {
  if (p.eat > 0 && p.drink > 0 && p.eat <= p.golod / 4 && p.drink <= p.jajda / 4)
    AddToVitals(p, -5);
  else if (p.eat == 0 || p.drink == 0)
    AddToVitals(p, -10);
}

void VitalsHour(int slot) {
  Player& p = players[slot];
  bool told = false;
  if (p.eat > p.golod && p.drink > p.jajda)
    told = FedHour(slot);
  else
    StarvingHour(p);
  p.eat = std::max(0, SaturateInt(static_cast<long long>(p.eat) - kReserveFall));
  p.drink = std::max(0, SaturateInt(static_cast<long long>(p.drink) - kReserveFall));
  if (p.eat <= p.golod) {
    SendString(slot, "Ты хочешь есть.", true);
    told = true;
  }
  if (p.drink <= p.jajda) {
    SendString(slot, "Ты хочешь пить.", true);
    told = true;
  }
  p.hp = std::min(p.hp, p.hpmax_n);
  p.mana = std::min(p.mana, p.manamax_n);
  p.mv = std::min(p.mv, p.mvmax_n);
  if (p.hp < 1) {
    const bool exhausted = p.eat <= p.golod / 4 || p.drink <= p.jajda / 4;
    SendString(slot, exhausted ? "Ты умер от истощения." : "Ты умер.", true);
    PlayerDeath(slot, -1);  // its prompts are his only ones
    return;
  }
  if (told) CoutPromt(slot, true);
}

}  // namespace

void PlayersParam() {
  for (int slot = 0; slot < MAX_PLAYERS; ++slot)
    if (TestInGame(slot)) VitalsHour(slot);
}
