// Buying and the goods list: the ware found, the stock, the coins broken and
// shown, the shopkeeper's takings and the new object, with what the buyer
// and the room read.
#include <gtest/gtest.h>

#include <climits>

#include "support/world_builder.h"

namespace {

using test_support::RuleCase;
using test_support::WorldBuilder;

constexpr int kSword = 1;
constexpr int kBread = 4;
constexpr int kFlatbread = 5;
constexpr int kHelmet = 6;
constexpr int kRing = 19;  // number_in_area 9: no prototype has the header number 9

// Uid of the shopkeeper instance, set by each Shop call.
int seller = 0;

// Appends one goods row at index kol: prototype number, price in silver and stock, where -1 never
// runs out and 0 is sold out.
void Row(TORG_LIST& goods, int number, int price, int stock) {
  goods.number_obj.Write(goods.kol) = number;
  goods.price.Write(goods.kol) = price;
  goods.stock.Write(goods.kol) = stock;
  ++goods.kol;
}

// The shop: Торговец sells bread (150, endless), a sword (250, one left), a
// flatbread (30, two left), a helmet (80, sold out) and a ring whose row
// names no prototype by its header number; a guard stands by. Олег (slot 0)
// buys, Анна (slot 1) looks on.
void Shop(WorldBuilder& w) {
  w.Room(1, 1, "Лавка");
  w.ObjTemplate(1, kSword, "Меч/Меча/Мечу/Меч/Мечом/Мече");
  OBJ& bread = w.ObjTemplate(1, kBread, "Хлеб/Хлеба/Хлебу/Хлеб/Хлебом/Хлебе");
  bread.dop_names = "краюха";
  bread.ves = 3;
  bread.size = 2;
  w.ObjTemplate(1, kFlatbread,
                "Хлебная лепешка/Хлебной лепешки/Хлебной лепешке/Хлебную лепешку/Хлебной "
                "лепешкой/Хлебной лепешке");
  w.ObjTemplate(1, kHelmet, "Шлем/Шлема/Шлему/Шлем/Шлемом/Шлеме");
  w.ObjTemplate(1, kRing, "Кольцо").number_in_area = 9;
  MOB& trader = w.MobTemplate(1, 1, "Торговец/Торговца/Торговцу/Торговца/Торговцем/Торговце");
  trader.type = "shopper";
  trader.rasa = "человек";
  trader.dop_names = "лавочник";
  // The shopkeeper's starting takings.
  trader.gold = 5;
  trader.serebro = 20;
  Row(trader.torg_list.Write(), kBread, 150, -1);
  Row(trader.torg_list.Write(), kSword, 250, 1);
  Row(trader.torg_list.Write(), kFlatbread, 30, 2);
  Row(trader.torg_list.Write(), kHelmet, 80, 0);
  Row(trader.torg_list.Write(), 9, 40, -1);
  // A mob of another type that can be addressed but sells nothing.
  w.MobTemplate(1, 2, "Стражник/Стражника/Стражнику/Стражника/Стражником/Стражнике").rasa = "орк";
  w.Join(0, "Олег", 1, 1);
  w.Join(1, "Анна", 1, 1);
  // The trader is placed first in the room and the guard second.
  seller = w.PlaceMob(1, 1, 1);
  w.PlaceMob(1, 1, 2);
}

// The buyer's line, with the price split into gold and silver.
std::string Bought(const std::string& what, const std::string& coins) {
  return "Ты покупаешь " + what + " у {YТорговца{w за " + coins + " серебряных монет.\r\n\r\n>\r\n";
}
// What the other player in the shop reads about the same purchase.
std::string Seen(const std::string& what, const std::string& coins) {
  return "{WОлег{w{w покупает у {YТорговца{w " + what + " за " + coins +
         " серебряных монет.\r\n\r\n>\r\n";
}
const std::string kNotSold = "{YТорговец{w не продает это.\r\n\r\n>\r\n";

// One purchase: the buyer's coins, the typed line, both readers' texts, the coins left to buyer
// and seller afterwards, and how many objects the buyer then carries.
struct BuyCase {
  const char* what;
  long long gold, serebro;
  const char* line;
  std::string buyer_reads, room_reads;
  long long gold_after, serebro_after;
  long long seller_gold_after, seller_serebro_after;
  int carried_after;
};

// Ware names match from their start and regardless of case. "хлеб" finds bread and then flatbread,
// so 2.хлеб is the flatbread, while 3.хлеб and 0.хлеб find nothing. A word from the middle of a
// name or a prototype keyword does not match. The seller is found by name, keyword or race, and
// stock is checked before money.
TEST(MechanicsShop, Buying) {
  // One gold is 100 silver, so 150 shows as 1 gold 50. With 2 gold and 30 silver both gold coins
  // are broken, 230 − 150 = 80; with 60 silver one coin is enough, 160 − 150 = 10. The seller
  // gains the price split by 100: 5 and 20 become 6 and 70 for 150, or 7 and 70 for 250. Paid from
  // silver alone, the sword shows as 0 gold 250.
  const BuyCase cases[] = {
      {"two coins broken", 2, 30, "купить торговец хлеб", Bought("Хлеб", "1 золотых 50"),
       Seen("Хлеб", "1 золотых 50"), 0, 80, 6, 70, 1},
      {"one coin broken", 2, 60, "куп торговец хлеб", Bought("Хлеб", "1 золотых 50"),
       Seen("Хлеб", "1 золотых 50"), 1, 10, 6, 70, 1},
      {"no coin broken: all shown as silver", 0, 300, "куп торговец меч",
       Bought("Меч", "0 золотых 250"), Seen("Меч", "0 золотых 250"), 0, 50, 7, 70, 1},
      {"exactly the price", 1, 50, "куп торговец хлеб", Bought("Хлеб", "1 золотых 50"),
       Seen("Хлеб", "1 золотых 50"), 0, 0, 6, 70, 1},
      {"the second ware of the name", 1, 0, "куп торговец 2.хлеб",
       Bought("Хлебную лепешку", "0 золотых 30"), Seen("Хлебную лепешку", "0 золотых 30"), 0, 70, 5,
       50, 1},
      {"a ware of two words", 0, 30, "куп торговец хлебная лепешка",
       Bought("Хлебную лепешку", "0 золотых 30"), Seen("Хлебную лепешку", "0 золотых 30"), 0, 0, 5,
       50, 1},
      {"the seller by keyword, in capitals", 2, 0, "КУПИТЬ ЛАВОЧНИК ХЛЕБ",
       Bought("Хлеб", "1 золотых 50"), Seen("Хлеб", "1 золотых 50"), 0, 50, 6, 70, 1},
      {"the seller by race", 2, 0, "куп человек хлеб", Bought("Хлеб", "1 золотых 50"),
       Seen("Хлеб", "1 золотых 50"), 0, 50, 6, 70, 1},
      {"too little money", 1, 49, "куп торговец хлеб", "У тебя не хватает денег.\r\n\r\n>\r\n", "",
       1, 49, 5, 20, 0},
      {"sold out before the money", 0, 0, "куп торговец шлем", "Этот товар кончился\r\n\r\n>\r\n",
       "", 0, 0, 5, 20, 0},
      {"the third ware of the name", 9, 0, "куп торговец 3.хлеб", kNotSold, "", 9, 0, 5, 20, 0},
      {"ordinal 0", 9, 0, "куп торговец 0.хлеб", kNotSold, "", 9, 0, 5, 20, 0},
      {"a keyword is no ware's name", 9, 0, "куп торговец краюха", kNotSold, "", 9, 0, 5, 20, 0},
      {"a word inside the name", 9, 0, "куп торговец лепешка", kNotSold, "", 9, 0, 5, 20, 0},
      {"a ware that cannot be made", 9, 0, "куп торговец кольцо", kNotSold, "", 9, 0, 5, 20, 0},
      {"one word names seller and ware", 9, 0, "куп торговец", kNotSold, "", 9, 0, 5, 20, 0},
      {"no shopkeeper", 9, 0, "куп стражник хлеб", "Это не продавец.\r\n\r\n>\r\n", "", 9, 0, 5, 20,
       0},
      {"nobody of that name", 9, 0, "куп дракон хлеб", "Здесь этого не видно.\r\n\r\n>\r\n", "", 9,
       0, 5, 20, 0},
  };
  // Each case gets a fresh shop, so stock and takings from one case do not carry over.
  for (const BuyCase& c : cases) {
    WorldBuilder w;
    Shop(w);
    Player& buyer = players[0];
    buyer.gold = c.gold;
    buyer.serebro = c.serebro;
    // The uid the bought object will get, taken before the command.
    const int next_uid = max_uid_objs;
    w.ReadAll();
    w.Type(0, c.line);
    EXPECT_EQ(w.Read(0), test_views::Colored(c.buyer_reads)) << c.what;
    EXPECT_EQ(w.Read(1), test_views::Colored(c.room_reads)) << c.what;
    EXPECT_EQ(buyer.gold, c.gold_after) << c.what;
    EXPECT_EQ(buyer.serebro, c.serebro_after) << c.what;
    EXPECT_EQ(mobs[seller].gold, c.seller_gold_after) << c.what;
    EXPECT_EQ(mobs[seller].serebro, c.seller_serebro_after) << c.what;
    ASSERT_EQ(buyer.inventar.kol_objs, c.carried_after) << c.what;
    EXPECT_EQ(max_uid_objs, next_uid + c.carried_after) << c.what;  // nothing made when refused
    if (c.carried_after == 1) {
      // The bought object is the first one carried and has that uid.
      EXPECT_EQ(ListGet(buyer.inventar.objs, 1, 0), next_uid) << c.what;
      EXPECT_TRUE(objs[next_uid].exists) << c.what;
    }
  }
}

TEST(MechanicsShop, StockAndCarriedWeight) {
  WorldBuilder w;
  Shop(w);
  players[0].gold = 100;
  players[0].inventar.ves = INT_MAX - 10;  // no carry test: a loaded buyer still gets it
  // The live instance's list, read after each command.
  const TORG_LIST& goods = mobs[seller].torg_list;
  w.Type(0, "куп торговец меч");
  // The sword row's one piece is sold.
  EXPECT_EQ(goods.stock[1], 0);
  w.ReadAll();
  w.Type(0, "куп торговец меч");
  EXPECT_EQ(w.Read(0), test_views::Colored("Этот товар кончился\r\n\r\n>\r\n"));
  w.Type(0, "куп торговец 2.хлеб");
  // The flatbread row goes from 2 to 1, while the endless bread row stays -1 after two sales.
  EXPECT_EQ(goods.stock[2], 1);
  w.Type(0, "куп торговец хлеб");
  w.Type(0, "куп торговец хлеб");
  EXPECT_EQ(goods.stock[0], -1);
  EXPECT_EQ(players[0].inventar.kol_objs, 4);
  // Two breads of weight 3 add 6, and their size 2 each gives vmest 4.
  EXPECT_EQ(players[0].inventar.ves, INT_MAX - 10 + 6);
  EXPECT_EQ(players[0].inventar.vmest, 4);
  // The prototype's stock is the next instance's: the sale changed only its own.
  EXPECT_EQ(areas[1].mobs[0].torg_list->stock[1], 1);
}

TEST(MechanicsShop, CarriedSumsStopAtTheIntLimit) {
  WorldBuilder w;
  Shop(w);
  constexpr int kAnvil = 7;
  OBJ& anvil = w.ObjTemplate(1, kAnvil, "Наковальня/Наковальни/Наковальне/Наковальню");
  // Two anvils add 4,000,000,000 to each sum, past INT_MAX.
  anvil.ves = 2000000000;
  anvil.size = 2000000000;
  Row(mobs[seller].torg_list.Write(), kAnvil, 1, -1);
  // Two silver coins pay for two anvils at 1 each.
  players[0].serebro = 2;
  players[0].sila_n = 10;
  w.Type(0, "куп торговец наковальня");
  w.Type(0, "куп торговец наковальня");
  ASSERT_EQ(players[0].inventar.kol_objs, 2);
  EXPECT_EQ(players[0].inventar.ves, INT_MAX);
  EXPECT_EQ(players[0].inventar.vmest, INT_MAX);
  // A wrapped weight would let him take anything again.
  w.PlaceObj(1, 1, kBread);
  w.ReadAll();
  w.Type(0, "взять хлеб");
  EXPECT_EQ(w.Read(0), test_views::Colored("У тебя не хватает сил поднять Хлеб.\r\n\r\n>\r\n"));
  EXPECT_EQ(players[0].inventar.kol_objs, 2);
}

TEST(MechanicsShop, PurseAndTakingsPastTheIntRange) {
  WorldBuilder w;
  Shop(w);
  // Coins are long long, so the buyer can hold 30,000,000,000 gold.
  players[0].gold = 30000000000LL;
  mobs[seller].gold = LLONG_MAX;
  mobs[seller].serebro = LLONG_MAX - 10;
  w.Type(0, "куп торговец хлеб");
  // With no silver, two gold coins are broken: 200 − 150 leaves 50 silver.
  EXPECT_EQ(players[0].gold, 30000000000LL - 2);
  EXPECT_EQ(players[0].serebro, 50);
  // The seller's takings stop at LLONG_MAX instead of wrapping.
  EXPECT_EQ(mobs[seller].gold, LLONG_MAX);
  EXPECT_EQ(mobs[seller].serebro, LLONG_MAX);
}

TEST(MechanicsShop, TheGoodsList) {
  // The list shows each row in order, with its price as gold.silver (150 as 1.50) and stock -1 as
  // no limit. The sold-out helmet and the ring that cannot be bought are still listed. 2.торговец
  // finds nothing, since only one trader stands here, and a seated buyer is asked to stand first.
  test_support::RunRuleCases(
      Shop, 0, 1,
      {
          RuleCase{"the list", nullptr, "спис торговец",
                   "Ты просишь у {YТорговца{w список товаров:\r\n"
                   "[N\tУровень\tЦена\tКоличество ] Предмет\r\n"
                   "[1\t0\t1.50\tНе огранич.] Хлеб\r\n"
                   "[2\t0\t2.50\t1\t   ] Меч\r\n"
                   "[3\t0\t0.30\t2\t   ] Хлебная лепешка\r\n"
                   "[4\t0\t0.80\t0\t   ] Шлем\r\n"
                   "[5\t0\t0.40\tНе огранич.] Кольцо\r\n"
                   "\r\n>\r\n",
                   "{WОлег{w{w берет список товаров у {YТорговца{w.\r\n\r\n>\r\n"},
          RuleCase{"no shopkeeper", nullptr, "список стражник", "Это не продавец.\r\n\r\n>\r\n",
                   ""},
          RuleCase{"the second of the name", nullptr, "спис 2.торговец",
                   "Здесь этого не видно.\r\n\r\n>\r\n", ""},
          RuleCase{"seated", [](WorldBuilder&) { players[0].sost = "sit"; }, "спис торговец",
                   "Может, лучше сначала встать?\r\n\r\n>\r\n", ""},
      });
}

}  // namespace
