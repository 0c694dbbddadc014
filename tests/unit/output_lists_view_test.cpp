// The who list, the calendar display and a shopkeeper's goods list.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "foundation/lists.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/world.h"
#include "output/goods_view.h"
#include "output/time_view.h"
#include "output/who_view.h"
#include "support/fresh_test.h"
#include "support/output_capture.h"

using test_views::CapturedSlot;
using test_views::Colored;

namespace {

// Appends CRLF to every line and passes the whole text through Colored once.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return Colored(out);
}

// ---- who list ----

class WhoList : public test_support::FreshTest {
 protected:
  static void Name(Player& p, const char* name, const char* rasa) {
    p.name_1 = name;
    p.rasa = rasa;
  }
  CapturedSlot viewer{4};
};

// With one registered player, the output is his mortal row, the immortals heading with no one
// under it, and both counts at 1.
TEST_F(WhoList, AloneInTheGame) {
  Name(viewer.player(), "Антон", "Человек");
  CoutWhoOnlineList(4);
  EXPECT_EQ(viewer.Take(),
            Lines({"     [            ]           {WАнтон{w , Человек", "",
                   "Бессмертные, находящиеся в мире:", "", "", "Всего игроков {W1{w.",
                   "Максимум игроков на сегодня был {W1{w."}));
}

// Mortals come in slot order (1 before 4), with the title glued to the name and the main title
// before the race. Admin 5 moves slot 7 into the immortals part. reg 0 and STATUS_CREATE are
// neither listed nor counted, so the total is 3.
TEST_F(WhoList, MortalsInSlotOrderThenImmortalsWithTitles) {
  CapturedSlot first{1}, immortal{7}, guest{8}, unplaying{9};
  Name(first.player(), "Борис", "Эльф");
  first.player().titul = "Сэр";
  first.player().main_titul = "рыцарь";
  Name(viewer.player(), "Антон", "Гном");
  Name(immortal.player(), "Зевс", "Человек");
  immortal.player().admin = 5;
  immortal.player().main_titul = "громовержец";
  Name(guest.player(), "Гость", "Орк");
  guest.player().reg = 0;  // not registered: neither listed nor counted
  Name(unplaying.player(), "Вадим", "Орк");
  unplaying.player().status = STATUS_CREATE;
  CoutWhoOnlineList(4);
  EXPECT_EQ(viewer.Take(),
            Lines({"     [            ]           {W{gСэр{WБорис{w , рыцарь, Эльф",
                   "     [            ]           {WАнтон{w , Гном", "",
                   "Бессмертные, находящиеся в мире:", "",
                   "      {cБессмертный{w             {DЗевс{w , громовержец", "",
                   "Всего игроков {W3{w.", "Максимум игроков на сегодня был {W3{w."}));
  // Only the slot that asked receives the list.
  EXPECT_EQ(first.Take(), "");
}

// A stored maximum of 5, above the current count of 1, is shown and kept unchanged.
TEST_F(WhoList, MaximumOnlyGrows) {
  max_kol_players = 5;
  Name(viewer.player(), "Антон", "Человек");
  CoutWhoOnlineList(4);
  const std::string got = viewer.Take();
  EXPECT_NE(got.find(Colored("Всего игроков {W1{w.\r\n")), std::string::npos);
  EXPECT_NE(got.find(Colored("Максимум игроков на сегодня был {W5{w.\r\n")), std::string::npos);
  EXPECT_EQ(max_kol_players, 5);
}

// ---- calendar ----

class Calendar : public test_support::FreshTest {
 protected:
  // Every calendar test reads area 3's clock unless it moves the viewer.
  void SetUp() override { viewer.player().area = 3; }
  static void Names(List<std::string>& list, int& count, const char* prefix, int n) {
    // Fills entries 0..n-1 with prefix1..prefixN and sets the matching count.
    for (int i = 0; i < n; ++i) list.Write(i) = std::string(prefix) + std::to_string(i + 1);
    count = n;
  }
  CapturedSlot viewer{5};
};

TEST_F(Calendar, FiveLinesOfTheViewersArea) {
  STRING_TIMES& n = world.string_times;
  Names(n.year1000s, n.kol_year1000s, "Т", 3);
  Names(n.year100s, n.kol_year100s, "В", 10);
  Names(n.years, n.kol_years, "Г", 12);
  Names(n.mons, n.kol_mons, "М", 12);
  Names(n.days, n.kol_days, "Д", 7);
  // No week names: the week stays unnamed while the rest are named.
  TIME_AREA& t = areas[3].time_area;
  // Traced with CalendarName's rule: day 9 with 7 names gives (9-1)%7 = 1, so Д2; year 25 with 12
  // names gives 24%12 = 0, so Г1; month 12 gives 11, so М12.
  t = TIME_AREA{14, 9, 3, 2, 12, 25, 3, 4};
  areas[4].time_area.hour = 1;  // another area's clock is not read
  SendTimePlayer(5);
  EXPECT_EQ(viewer.Take(), Lines({"Тысячелетие: Т1, век: В3,", "год: Г1, 25 от начала мира,",
                                  "Месяц: М12, декабрь, неделя: ,", "день: Д2, среда, 9,",
                                  "Время суток(часов): 14:00."}));
}

// The expectations fit taking (value - 1) % count. A remainder r of zero or more picks entry r,
// and a negative one gives empty text. For example, 7 gives 6%5 = 1, so n2; 5 gives 4, so n5; 0
// and -3 give -1 and -4, so empty.
TEST_F(Calendar, NamesByRemainderAndEmptyWhereNoneStands) {
  List<std::string> five;
  for (int i = 0; i < 5; ++i) five.Write(i) = "n" + std::to_string(i + 1);
  five.Write(7) = "stale";  // past the count: never shown
  EXPECT_EQ(CalendarName(five, 5, 7), "n2");
  EXPECT_EQ(CalendarName(five, 5, 5), "n5");
  EXPECT_EQ(CalendarName(five, 5, 0), "");
  EXPECT_EQ(CalendarName(five, 5, -3), "");
  EXPECT_EQ(CalendarName(five, 5, -4), "n1");  // -5 leaves no remainder
  // INT_MIN gives empty text rather than a name.
  EXPECT_EQ(CalendarName(five, 5, INT_MIN), "");
  EXPECT_EQ(CalendarName(five, 0, 3), "");  // no remainder by zero
  // A negative count, like a zero one, names nothing.
  EXPECT_EQ(CalendarName(five, -2, 3), "");
}

// Month words exist only for 1..12, while weekday words wrap past 7 (8 is Monday again). Zero and
// below give empty text.
TEST_F(Calendar, FixedMonthAndWeekdayWords) {
  EXPECT_EQ(MonthWord(1), "январь");
  EXPECT_EQ(MonthWord(12), "декабрь");
  EXPECT_EQ(MonthWord(13), "");
  EXPECT_EQ(MonthWord(0), "");
  EXPECT_EQ(WeekdayWord(1), "понедельник");
  EXPECT_EQ(WeekdayWord(7), "воскресение");
  EXPECT_EQ(WeekdayWord(8), "понедельник");
  EXPECT_EQ(WeekdayWord(0), "");
  EXPECT_EQ(WeekdayWord(INT_MIN), "");
}

// Area 42 has no record, so the names are empty and the clock reads as its start: year 1, January,
// Monday, day 1, hour 0.
TEST_F(Calendar, AnAreaWithoutARecordShowsTheStartClock) {
  viewer.player().area = 42;
  SendTimePlayer(5);
  EXPECT_EQ(viewer.Take(), Lines({"Тысячелетие: , век: ,", "год: , 1 от начала мира,",
                                  "Месяц: , январь, неделя: ,", "день: , понедельник, 1,",
                                  "Время суток(часов): 0:00."}));
  EXPECT_EQ(areas.count(42), 0u);  // looking never adds an area
}

// ---- goods ----

class Goods : public test_support::FreshTest {
 protected:
  // Area 1 holds three templates, two of them sharing number 4, and mob 7 is a shopkeeper whose
  // list has three rows.
  void SetUp() override {
    AREA& a = areas[1];
    Template(a, 0, 4, 1, "Хлеб");
    Template(a, 1, 5, 2, "Фляга");
    Template(a, 2, 4, 3, "Пирог");  // shares number 4 with the bread
    a.kol_objs = 3;
    a.objs[3].number_in_area = 9;  // past the count: not a template
    MOB& m = mobs[7];
    m.type = "shopper";
    m.name_4 = "Торговца";
    m.number_area = 1;
    // Stock -1 prints as unlimited; stock 0 prints the number.
    Row(m.torg_list.Write(), 4, 150, -1);
    Row(m.torg_list.Write(), 9, 10, 1);  // no such template
    Row(m.torg_list.Write(), 5, 50, 0);
  }
  static void Template(AREA& a, int index, int number, int level, const char* name) {
    a.objs[index].number_in_area = number;
    a.objs[index].level = level;
    a.objs[index].name_1 = name;
  }
  static void Row(TORG_LIST& t, int number, int price, int stock) {
    // Writes at index kol and then raises kol, so rows keep the order they were added in.
    t.number_obj.Write(t.kol) = number;
    t.price.Write(t.kol) = price;
    t.stock.Write(t.kol) = stock;
    ++t.kol;
  }
  CapturedSlot viewer{6};
};

// The first column is the row's place in the list. Row 1 (number 4) prints once for each template
// with that number, row 2 (number 9) prints nothing, and row 3 prints as 3. Prices are in
// hundredths, so 150 gives 1.50.
TEST_F(Goods, RowsWithLevelPriceAndStock) {
  CoutSpisMob(6, 7);
  EXPECT_EQ(viewer.Take(),
            Lines({"Ты просишь у {YТорговца{w список товаров:",
                   "[N\tУровень\tЦена\tКоличество ] Предмет", "[1\t1\t1.50\tНе огранич.] Хлеб",
                   "[1\t3\t1.50\tНе огранич.] Пирог", "[3\t2\t0.50\t0\t   ] Фляга"}));
}

// A mob whose type is not shopper gives no list, and neither does a missing mob, which is not
// created.
TEST_F(Goods, NoShopkeeperNoList) {
  mobs[7].type = "";
  CoutSpisMob(6, 7);
  CoutSpisMob(6, 99);  // no such mob
  EXPECT_EQ(viewer.Take(), "");
  EXPECT_EQ(mobs.count(99), 0u);
}

}  // namespace
