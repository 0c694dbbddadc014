/*
 * Checks the list helpers, where a List holds entries and a separate count says how many of them
 * are live. ListRemove shifts later entries down and lowers the count but keeps the vector's size,
 * so stale entries remain past the count. ListAppend writes at the count, ListGet and ListIndexOf
 * look only below it, and reads past the stored entries return an empty value without growing the
 * list.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/lists.h"

namespace {

// count is an out-parameter, set to 0 before the values are appended.
List<int> Make(std::initializer_list<int> values, int& count) {
  List<int> list;
  count = 0;
  for (int v : values) ListAppend(list, count, v);
  return list;
}

TEST(Lists, RemoveMiddleThenAppend) {
  int count;
  auto list = Make({4, 8, 9}, count);
  EXPECT_TRUE(ListRemove(list, count, 1));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(list[0], 4);
  EXPECT_EQ(list[1], 9);
  EXPECT_EQ(list.size(), 3u);  // the old last entry stays, hidden
  ListAppend(list, count, 5);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(list[2], 5);
}

TEST(Lists, RemoveAtTheEdges) {
  struct Case {
    int index;
    bool removed;
    int count;
    int first;
    int second;
  };
  // Removing the first or the last entry shifts the rest down. Indices -1, 3 (equal to the count)
  // and 100 return false and leave the list alone, and reads at or past the count give 0.
  const Case cases[] = {
      {0, true, 2, 8, 9},  {2, true, 2, 4, 8},    {-1, false, 3, 4, 8},
      {3, false, 3, 4, 8}, {100, false, 3, 4, 8},
  };
  for (const Case& c : cases) {
    int count;
    auto list = Make({4, 8, 9}, count);
    EXPECT_EQ(ListRemove(list, count, c.index), c.removed) << c.index;
    EXPECT_EQ(count, c.count) << c.index;
    EXPECT_EQ(ListGet(list, count, 0), c.first) << c.index;
    EXPECT_EQ(ListGet(list, count, 1), c.second) << c.index;
  }
  int count = 0;
  List<int> empty;
  EXPECT_FALSE(ListRemove(empty, count, 0));
  EXPECT_EQ(count, 0);  // never negative
}

TEST(Lists, GetAndFindIgnoreStaleEntries) {
  int count;
  auto list = Make({4, 8, 9}, count);
  ListRemove(list, count, 2);
  EXPECT_EQ(ListGet(list, count, 2), 0);
  EXPECT_EQ(ListGet(list, count, -1), 0);
  // 9 still sits at index 2 of the vector, but past the count, so it is not found.
  EXPECT_EQ(ListIndexOf(list, count, 9), -1);
  EXPECT_EQ(ListIndexOf(list, count, 8), 1);
  const size_t before = list.size();
  ListGet(list, 10, 7);  // never inserts
  EXPECT_EQ(list.size(), before);
}

TEST(Lists, ReadsPastTheStoredEntriesNeitherGrowNorFail) {
  List<std::string> list;
  list.Write(1) = "b";  // a write grows the list up to it
  EXPECT_EQ(list.size(), 2u);
  const List<std::string>& view = list;
  EXPECT_EQ(view[0], "");
  EXPECT_EQ(view[5], "");
  EXPECT_EQ(view[-1], "");
  EXPECT_EQ(list[7], "");  // nor does a read through the list itself
  EXPECT_EQ(list.size(), 2u);
  list.Write(-1) = "nowhere";  // names no entry
  EXPECT_EQ(view[-1], "");
  EXPECT_EQ(list.size(), 2u);
}

TEST(Lists, CopyUpToCount) {
  List<std::string> src;
  List<std::string> dest;
  int n = 0;
  for (const char* s : {"a", "b", "stale"}) src.Write(n++) = s;
  n = 0;
  for (const char* s : {"x", "y", "z", "w"}) dest.Write(n++) = s;
  // Only the first two entries are copied. dest's third entry stays "z", and the source's third
  // entry is not taken.
  ListCopy(dest, src, 2);
  EXPECT_EQ(dest[0], "a");
  EXPECT_EQ(dest[1], "b");
  EXPECT_EQ(dest[2], "z");
}

}  // namespace
