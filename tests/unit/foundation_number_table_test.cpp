#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/number_table.h"
#include "foundation/world.h"

namespace {

std::vector<int> Numbers(const NumberTable<ROOM>& table) {
  std::vector<int> numbers;
  for (const auto& [number, rm] : table) numbers.push_back(number);
  return numbers;
}

// Rooms made out of order and far more than one block: walked in number
// order, and every room keeps the address it was made at.
TEST(NumberTable, WalksInNumberOrderAndRoomsNeverMove) {
  NumberTable<ROOM> table;
  std::vector<int> made;
  for (int i = 0; i < 300; ++i) made.push_back((i * 37) % 301 - 150);
  std::vector<ROOM*> at;
  for (int number : made) {
    ROOM& rm = table[number];
    rm.name = "Комната " + std::to_string(number);
    at.push_back(&rm);
  }
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(&table[made[i]], at[i]);
    EXPECT_EQ(table.Find(made[i]), at[i]);
    EXPECT_EQ(at[i]->name, "Комната " + std::to_string(made[i]));
  }
  const std::vector<int> numbers = Numbers(table);
  ASSERT_EQ(numbers.size(), made.size());
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(table.size(), made.size());
}

// An area file tells how many rooms it holds: they stand in one block, side by
// side, and the rooms made past the hint still never move.
TEST(NumberTable, ReservedRoomsStandInOneBlock) {
  NumberTable<ROOM> table;
  table[1000].number = 1000;  // a block already begun
  table.reserve(100);
  std::vector<ROOM*> at;
  for (int number = 1; number <= 130; ++number) at.push_back(&table[number]);
  for (int i = 1; i < 100; ++i)
    EXPECT_EQ(reinterpret_cast<const char*>(at[i]) - reinterpret_cast<const char*>(at[0]),
              i * static_cast<std::ptrdiff_t>(sizeof(NumberTable<ROOM>::value_type)))
        << i;
  for (int number = 1; number <= 130; ++number) EXPECT_EQ(table.Find(number), at[number - 1]);
  EXPECT_EQ(Numbers(table).back(), 1000);
  EXPECT_EQ(table.size(), 131u);
}

TEST(NumberTable, LookupsNeverMakeRooms) {
  NumberTable<ROOM> table;
  table[5].name = "Чаща";
  const NumberTable<ROOM>& seen = table;
  EXPECT_EQ(seen.Find(6), nullptr);
  EXPECT_EQ(seen.count(6), 0u);
  EXPECT_EQ(seen.find(6), seen.end());
  EXPECT_THROW(seen.at(6), std::out_of_range);
  EXPECT_EQ(seen.at(5).name, "Чаща");
  EXPECT_EQ(seen.find(5)->first, 5);
  EXPECT_EQ(table.size(), 1u);
}

// The hint of a walk in about number order finds the same rooms as a search.
TEST(NumberTable, FindNearFindsWhateverTheHint) {
  NumberTable<ROOM> table;
  for (int number : {1, 2, 3, 7, 9}) table[number].number = number;
  std::size_t hint = 0;
  for (int number : {1, 2, 9, 3, 7, 4, 1}) {
    ROOM* rm = table.FindNear(number, hint);
    EXPECT_EQ(rm, table.Find(number)) << number;
  }
  hint = 99;
  EXPECT_EQ(table.FindNear(7, hint), table.Find(7));
}

TEST(NumberTable, CopiesAreApart) {
  NumberTable<ROOM> table;
  table[2].name = "B";
  table[1].name = "A";
  NumberTable<ROOM> copy = table;
  copy[1].name = "C";
  copy[3].name = "D";
  EXPECT_EQ(table.at(1).name, "A");
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(Numbers(copy), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(copy.at(2).name, "B");
  table = copy;
  EXPECT_EQ(table.at(1).name, "C");
  EXPECT_NE(&table.at(1), &copy.at(1));
  NumberTable<ROOM> moved = std::move(copy);
  EXPECT_EQ(moved.at(3).name, "D");
  table.clear();
  EXPECT_TRUE(table.empty());
}

}  // namespace
