#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/shared_text.h"

namespace {

TEST(SharedText, EmptyCopiesAndWords) {
  SharedText none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.str(), "");
  SharedText blank = std::string();
  EXPECT_TRUE(blank.SharesWith(none));  // both hold nothing

  const std::string long_text(kSharedTextWordMax + 1, 'x');
  SharedText a = long_text;
  SharedText b = a;
  EXPECT_TRUE(b.SharesWith(a));
  EXPECT_FALSE(SharedText(long_text).SharesWith(a));  // only short texts are looked up

  const std::size_t before = SharedText::WordCount();
  {
    SharedText w1 = std::string("слово-для-теста");
    SharedText w2 = "слово-для-теста";
    EXPECT_TRUE(w1.SharesWith(w2));
    EXPECT_EQ(SharedText::WordCount(), before + 1);
  }
  EXPECT_EQ(SharedText::WordCount(), before);  // the last copy took the word along
}

TEST(SharedText, ChangesLeaveTheCopiesAlone) {
  SharedText flags = "fly";
  const SharedText kept = flags;
  flags += ", ";
  EXPECT_EQ(flags, "fly, ");
  EXPECT_EQ(kept, "fly");
  flags = kept;
  EXPECT_EQ(flags, kept);
  EXPECT_EQ(std::string("a ") + kept + '!', "a fly!");
  flags.clear();
  EXPECT_TRUE(flags.empty());
}

// Many words in and out of the table: each stays findable while others go.
TEST(SharedText, TableKeepsEveryLiveWord) {
  const std::size_t before = SharedText::WordCount();
  std::vector<SharedText> held;
  for (int i = 0; i < 5000; ++i) held.push_back(SharedText("w" + std::to_string(i)));
  for (int i = 0; i < 5000; i += 2) held[i].clear();
  for (int i = 1; i < 5000; i += 2)
    EXPECT_TRUE(SharedText("w" + std::to_string(i)).SharesWith(held[i])) << i;
  held.clear();
  EXPECT_EQ(SharedText::WordCount(), before);
}

}  // namespace
