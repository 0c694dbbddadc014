#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "store/parse.h"

namespace {

struct IntCase {
  const char* text;
  int value;
  bool saturated;
};

TEST(StoreParse, ParseIntReadsLeadingNumberAndSaturates) {
  const IntCase cases[] = {
      {"12abc", 12, false},
      {"-5", -5, false},
      {"abc", 0, false},
      {"  7", 7, false},
      {"+3;", 3, false},
      {"", 0, false},
      {"-", 0, false},
      {"2147483647", INT_MAX, false},
      {"-2147483648", INT_MIN, false},
      {"2147483648", INT_MAX, true},
      {"-2147483649", INT_MIN, true},
      {"99999999999999999999999999", INT_MAX, true},
      {"-99999999999999999999999999", INT_MIN, true},
      {"\t5", 0, false},
  };
  for (const IntCase& c : cases) {
    bool saturated = !c.saturated;
    EXPECT_EQ(ParseInt(c.text, &saturated), c.value) << c.text;
    EXPECT_EQ(saturated, c.saturated) << c.text;
  }
}

TEST(StoreParse, ParseLongHas64Bits) {
  bool saturated = true;
  EXPECT_EQ(ParseLong("9223372036854775807", &saturated), LLONG_MAX);
  EXPECT_FALSE(saturated);
  EXPECT_EQ(ParseLong("-9223372036854775808", &saturated), LLONG_MIN);
  EXPECT_FALSE(saturated);
  EXPECT_EQ(ParseLong("9223372036854775808", &saturated), LLONG_MAX);
  EXPECT_TRUE(saturated);
  EXPECT_EQ(ParseLong("-99999999999999999999", &saturated), LLONG_MIN);
  EXPECT_TRUE(saturated);
  EXPECT_EQ(ParseLong("5000000000"), 5000000000LL);
}

TEST(StoreParse, FixedColumnReadsCheckTheLength) {
  EXPECT_EQ(ParseIntAt("#AREA 12", 6), 12);
  EXPECT_EQ(ParseIntAt("#AREA", 6), 0);
  EXPECT_EQ(ParseIntAt("#AREA ", 6), 0);
  EXPECT_EQ(TextAt("name ", 5), "");
  EXPECT_EQ(TextAt("name", 5), "");
  EXPECT_EQ(TextAt("name x ", 5), "x ");
}

TEST(StoreParse, NextLineKeepsCarriageReturnAndCutsLongLines) {
  std::istringstream in("a\r\n" + std::string(20, 'x') + "\nlast");
  DataLines lines;
  lines.in = &in;
  lines.file = "t";
  lines.limit = 10;
  std::string line;
  ASSERT_TRUE(NextLine(lines, line));
  EXPECT_EQ(line, "a\r");
  ASSERT_TRUE(NextLine(lines, line));
  EXPECT_EQ(line, std::string(10, 'x'));
  ASSERT_TRUE(NextLine(lines, line));  // reading goes on after a cut line
  EXPECT_EQ(line, "last");
  EXPECT_EQ(lines.number, 3);
  EXPECT_FALSE(NextLine(lines, line));
}

}  // namespace
