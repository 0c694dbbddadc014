#include "mechanics/bonuses.h"

#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/world.h"
#include "mechanics/saturate.h"

namespace {

// field += sign * amount, saturating.
void Move(int& field, int amount, int sign) {
  AddSaturated(field, static_cast<long long>(sign) * amount);
}

void ApplyPlayer(Player& c, const PLUSES& p, int sign) {
  Move(c.hpmax_n, p.hpmax, sign);
  Move(c.manamax_n, p.manamax, sign);
  Move(c.mvmax_n, p.mvmax, sign);
  Move(c.zashita_n, p.zashita, sign);
  Move(c.mag_zashita_n, p.mag_zashita, sign);
  Move(c.mudrost_n, p.mudrost, sign);
  Move(c.mag_ataka_n, p.mag_ataka, sign);
  Move(c.ataka_n, p.ataka, sign);
  Move(c.intellect_n, p.intellect, sign);
  Move(c.sila_n, p.sila, sign);
  Move(c.level_n, p.level, sign);
  Move(c.lovkost_n, p.lovkost, sign);
  Move(c.obayanie_n, p.obayanie, sign);
  Move(c.align_n, p.align, sign);
  Move(c.dikcia_n, p.dikcia, sign);
  Move(c.pamyat_n, p.pamyat, sign);
  Move(c.eatmax, p.eatmax, sign);
  Move(c.drinkmax, p.drinkmax, sign);
  Move(c.golod, p.golod, sign);
  Move(c.jajda, p.jajda, sign);
  Move(c.admin, p.admin, sign);
  Move(c.hp, p.hp, sign);
  Move(c.mana, p.mana, sign);
  Move(c.mv, p.mv, sign);
}

void ApplyMob(MOB& m, const PLUSES& p, int sign) {
  Move(m.hpmax, p.hpmax, sign);
  Move(m.manamax, p.manamax, sign);
  Move(m.mvmax, p.mvmax, sign);
  Move(m.zashita, p.zashita, sign);
  Move(m.mag_zashita, p.mag_zashita, sign);
  Move(m.mudrost, p.mudrost, sign);
  Move(m.mag_ataka, p.mag_ataka, sign);
  Move(m.ataka, p.ataka, sign);
  Move(m.intellect, p.intellect, sign);
  Move(m.sila, p.sila, sign);
  Move(m.level, p.level, sign);
  Move(m.lovkost, p.lovkost, sign);
  Move(m.obayanie, p.obayanie, sign);
  Move(m.align, p.align, sign);
  Move(m.dikcia, p.dikcia, sign);
  Move(m.pamyat, p.pamyat, sign);
  Move(m.hp, p.hp, sign);
  Move(m.mana, p.mana, sign);
  Move(m.mv, p.mv, sign);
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
  if (c == nullptr || o == nullptr) return;
  ApplyPlayer(*c, o->plus, 1);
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
