/*
 * Lists a shopkeeper's goods for a viewer. Each row of the mob's trade list holds an object
 * number, a price and a stock count. That number is matched against the object templates of the
 * mob's own area, and every template found gives a printed line with level, gold price and stock.
 */
#include "output/goods_view.h"

#include <string>

#include "foundation/lists.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "foundation/world.h"

void CoutSpisMob(int viewer, int mob_uid) {
  const MOB& seller = MobOrEmpty(mob_uid);
  if (seller.type != "shopper") return;
  SendString(viewer, "Ты просишь у {Y" + seller.name_4 + "{w список товаров:", true);
  SendString(viewer, "[N\tУровень\tЦена\tКоличество ] Предмет", true);
  const TORG_LIST& goods = seller.torg_list;
  const AREA& home = AreaOrEmpty(seller.number_area);
  // Rows are numbered from 1 by their place in the list. A row whose number matches no template
  // prints nothing, and later rows keep their numbers.
  for (int r = 0; r < goods.kol; ++r) {
    const int number = ListGet(goods.number_obj, goods.kol, r);
    const std::string row_tail = "\t" + SerebroToGold(ListGet(goods.price, goods.kol, r)) + "\t" +
                                 GetKol(ListGet(goods.stock, goods.kol, r));
    // Every template with that number prints, each under the row's own number.
    for (int i = 0; i < home.kol_objs; ++i) {
      auto it = home.objs.find(i);
      if (it == home.objs.end() || it->second.number_in_area != number) continue;
      SendString(viewer,
                 "[" + itos(r + 1) + "\t" + itos(it->second.level) + row_tail + it->second.name_1,
                 true);
    }
  }
}
