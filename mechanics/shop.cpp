#include "mechanics/shop.h"

#include <climits>

#include "foundation/codepage.h"
#include "foundation/create.h"
#include "foundation/lists.h"
#include "foundation/money.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/saturate.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "foundation/world.h"
#include "mechanics/targets.h"
#include "output/messages.h"

namespace {

constexpr int kNoRow = -1;

// The row of the N-th ware whose prototype (by number_in_area in the
// seller's area, in load order) has a nominative name beginning with the name.
int FindWareRow(const MOB& seller, const std::string& ware) {
  NumberName wanted = SplitNumberName(ware);
  const TORG_LIST& goods = seller.torg_list;
  const AREA& home = AreaOrEmpty(seller.number_area);
  for (int r = 0; r < goods.kol; ++r) {
    const int number = ListGet(goods.number_obj, goods.kol, r);
    for (int i = 0; i < home.kol_objs; ++i) {
      auto it = home.objs.find(i);
      if (it == home.objs.end() || it->second.number_in_area != number) continue;
      if (StartsWith(DoParam(it->second.name_1), wanted.name) && TakeMatch(wanted.number)) return r;
    }
  }
  return kNoRow;
}

}  // namespace

void KupitObj(int slot, int mob_uid, std::string ware) {
  Player* buyer = FindPlayer(slot);
  MOB* seller = FindMob(mob_uid);
  if (!buyer || !seller || seller->type != "shopper") return;
  const TORG_LIST& goods = seller->torg_list;
  const int r = FindWareRow(*seller, ware);
  const int number = ListGet(goods.number_obj, goods.kol, r);
  // The ware is made by its header number: a row naming no prototype by it
  // is no ware that can be sold.
  if (r == kNoRow || number == 0 || !FindObjTemplate(seller->number_area, number)) {
    SendString(slot, "{Y" + seller->name_1 + "{w не продает это.", true);
    return;
  }
  const int stock = ListGet(goods.stock, goods.kol, r);
  const long long price = ListGet(goods.price, goods.kol, r);
  if (stock == 0) {
    SendString(slot, "Этот товар кончился", true);
    return;
  }
  if (MoneyInSilver(buyer->gold, buyer->serebro) < price) {
    SendString(slot, "У тебя не хватает денег.", true);
    return;
  }
  if (stock != -1) seller->torg_list.Write().stock.Write(r) = stock - 1;
  long long gold = MoneyMinus(slot, price, 0);
  AddSaturated(seller->gold, price / 100);
  AddSaturated(seller->serebro, price % 100);

  const int u = CreateObj(seller->number_area, number);
  const OBJ& bought = ObjOrEmpty(u);
  INVENTAR& inv = buyer->inventar;
  ListAppend(inv.objs, inv.kol_objs, u);
  AddSaturated(inv.vmest, bought.size);
  AddSaturated(inv.ves, bought.ves);

  // The coins shown are those broken, less one when they were more than
  // the price needed; the rest of the price is shown as silver.
  const __int128 rest = price - static_cast<__int128>(100) * gold;
  long long silver = rest < LLONG_MIN ? LLONG_MIN : static_cast<long long>(rest);
  if (silver < 0) {
    --gold;
    silver += 100;
  }
  const std::string coins = " за " + itos(gold) + " золотых " + itos(silver) + " серебряных монет.";
  SendToAllRoomMeEffects(slot,
                         ColoredPlayerToken(slot, kNominative) + " покупает у " +
                             ColoredMobToken(mob_uid, kAccusative) + " " +
                             ObjToken(u, kAccusative) + coins,
                         true, true);
  SendString(slot, "Ты покупаешь " + bought.name_4 + " у {Y" + seller->name_4 + "{w" + coins, true);
}
