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
