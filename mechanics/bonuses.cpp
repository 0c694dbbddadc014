/*
 * Puts a bonus set onto a player's or a mob's fields, or takes it off, by walking one table of
 * member pointers, so each bonus is handled by the same loop. Each public function first finds its
 * target (a player by slot, a mob and an object by uid) and does nothing when either lookup fails.
 * Taking off is the same walk with sign -1.
 */
#include "mechanics/bonuses.h"

#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/saturate.h"
#include "foundation/world.h"

namespace {

// field += sign * amount, saturating.
void Move(int& field, int amount, int sign) {
  // The sign is widened before the multiply, so an amount of INT_MIN with sign -1 gives 2147483648
  // as a long long instead of overflowing int; AddSaturated then stops the field at the limit.
  AddSaturated(field, static_cast<long long>(sign) * amount);
}

// The 24 bonuses and the field each is added to, on a player and on a mob
// (none on a mob for eatmax, drinkmax, golod, jajda and admin).
struct BonusTarget {
  // Pointers to members: one bonus field and the player and mob fields it feeds. A null mob
  // pointer means mobs have no such field.
  int PLUSES::*bonus;
  int Player::*player;
  int MOB::*mob;
};
// A new PLUSES field takes effect only once it has a row here.
const BonusTarget kBonusTargets[] = {
    {&PLUSES::hpmax, &Player::hpmax_n, &MOB::hpmax},
    {&PLUSES::manamax, &Player::manamax_n, &MOB::manamax},
    {&PLUSES::mvmax, &Player::mvmax_n, &MOB::mvmax},
    {&PLUSES::zashita, &Player::zashita_n, &MOB::zashita},
    {&PLUSES::mag_zashita, &Player::mag_zashita_n, &MOB::mag_zashita},
    {&PLUSES::mudrost, &Player::mudrost_n, &MOB::mudrost},
    {&PLUSES::mag_ataka, &Player::mag_ataka_n, &MOB::mag_ataka},
    {&PLUSES::ataka, &Player::ataka_n, &MOB::ataka},
    {&PLUSES::intellect, &Player::intellect_n, &MOB::intellect},
    {&PLUSES::sila, &Player::sila_n, &MOB::sila},
    {&PLUSES::level, &Player::level_n, &MOB::level},
    {&PLUSES::lovkost, &Player::lovkost_n, &MOB::lovkost},
    {&PLUSES::obayanie, &Player::obayanie_n, &MOB::obayanie},
    {&PLUSES::align, &Player::align_n, &MOB::align},
    {&PLUSES::dikcia, &Player::dikcia_n, &MOB::dikcia},
    {&PLUSES::pamyat, &Player::pamyat_n, &MOB::pamyat},
    {&PLUSES::eatmax, &Player::eatmax, nullptr},
    {&PLUSES::drinkmax, &Player::drinkmax, nullptr},
    {&PLUSES::golod, &Player::golod, nullptr},
    {&PLUSES::jajda, &Player::jajda, nullptr},
    {&PLUSES::admin, &Player::admin, nullptr},
    {&PLUSES::hp, &Player::hp, &MOB::hp},
    {&PLUSES::mana, &Player::mana, &MOB::mana},
    {&PLUSES::mv, &Player::mv, &MOB::mv},
};

void ApplyPlayer(Player& c, const PLUSES& p, int sign) {
  for (const BonusTarget& t : kBonusTargets) Move(c.*t.player, p.*t.bonus, sign);
}

void ApplyMob(MOB& m, const PLUSES& p, int sign) {
  // Rows with a null mob pointer are skipped, so 19 of the 24 rows reach a mob.
  for (const BonusTarget& t : kBonusTargets)
    if (t.mob) Move(m.*t.mob, p.*t.bonus, sign);
}

}  // namespace

void PlusParamsPlayerAbstraction(int slot, PLUSES p) {
  if (Player* c = FindPlayer(slot)) ApplyPlayer(*c, p, 1);
}

void MinusParamsPlayerAbstraction(int slot, PLUSES p) {
  if (Player* c = FindPlayer(slot)) ApplyPlayer(*c, p, -1);
}

void PlusParamsMobAbstraction(int mob, PLUSES p) {
  if (MOB* m = FindMob(mob)) ApplyMob(*m, p, 1);
}

void MinusParamsMobAbstraction(int mob, PLUSES p) {
  if (MOB* m = FindMob(mob)) ApplyMob(*m, p, -1);
}

void PlusParamsPlayerObj(int slot, int obj) {
  Player* c = FindPlayer(slot);
  const OBJ* o = FindObj(obj);
  // With either lookup failing, nothing moves, not even the weight.
  if (c == nullptr || o == nullptr) return;
  ApplyPlayer(*c, o->plus, 1);
  // Only the putting-on adds weight, so a Plus followed by a Minus for an object of ves 3 leaves
  // ves_snar 3 higher.
  Move(c->snaryajenie.ves_snar, o->ves, 1);
}

void MinusParamsPlayerObj(int slot, int obj) {
  Player* c = FindPlayer(slot);
  const OBJ* o = FindObj(obj);
  if (c == nullptr || o == nullptr) return;
  ApplyPlayer(*c, o->plus, -1);
}

void PlusParamsMobObj(int mob, int obj) {
  MOB* m = FindMob(mob);
  const OBJ* o = FindObj(obj);
  if (m == nullptr || o == nullptr) return;
  ApplyMob(*m, o->plus, 1);
  Move(m->snaryajenie.ves_snar, o->ves, 1);
}

void MinusParamsMobObj(int mob, int obj) {
  MOB* m = FindMob(mob);
  const OBJ* o = FindObj(obj);
  if (m == nullptr || o == nullptr) return;
  ApplyMob(*m, o->plus, -1);
}
