// Copying a race into a new character or a mob template.
#include "foundation/lists.h"
#include "foundation/player.h"
#include "foundation/world.h"
#include "store/tables.h"

namespace {

// What a player race and a mob race both give: stats, texts, home, position,
// body, description and the (always empty) carried objects.
template <class Being>
void CopyCommonRace(Being& b, const RACE& r) {
  static_cast<STATS&>(b) = r;
  b.effects = r.effects;
  b.zakl = r.zakl;
  b.boy_umenia = r.boy_umenia;
  b.mirnie_umenia = r.mirnie_umenia;
  b.stoikosti = r.stoikosti;
  b.uyazvimosti = r.uyazvimosti;
  b.neuyazvimosti = r.neuyazvimosti;
  b.area = r.area;
  b.room = r.room;
  b.sost = r.sost;
  b.go = r.go;
  b.kol_desk = r.kol_desk;
  ListCopy(b.desk, r.desk, r.kol_desk);
  b.inventar.kol_objs = r.inventar.kol_objs;
  b.inventar.ves = r.inventar.ves;
  b.inventar.vmest = r.inventar.vmest;
  ListCopy(b.inventar.objs, r.inventar.objs, r.inventar.kol_objs);
}

}  // namespace

void LoadRacePlayer(int slot, int race) {
  Player* p = FindPlayer(slot);
  const RACE* r = FindRace(race);
  if (p == nullptr || r == nullptr) return;
  CopyCommonRace(*p, *r);
  if (p->align > 0) {
    p->align = r->align_d;
  } else if (p->align < 0) {
    p->align = r->align_z;
  }
  p->eatmax = r->eatmax;
  p->drinkmax = r->drinkmax;
  p->pyanka = r->pyanka;
  p->golod = r->golod;
  p->jajda = r->jajda;
}

void LoadRaceMob(int area_number) {
  AREA* a = FindArea(area_number);
  if (a == nullptr) return;
  auto it = a->mobs.find(a->kol_mobs);
  if (it == a->mobs.end()) return;
  MOB& m = it->second;
  for (int i = 0; i < kol_races_mob; ++i) {
    const RACE* r = FindRaceMob(i);
    if (r == nullptr || r->name != m.rasa) continue;
    CopyCommonRace(m, *r);
    m.align = r->align_mob;
  }
}
