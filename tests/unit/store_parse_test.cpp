/*
 * Tests for the store's text parsing helpers: integer reads that clamp on overflow, reads at a
 * fixed column, splitting text into lines from a stream or from memory, and whole-file reads into
 * a reused buffer. The line tests pin rules that both splitters share. A carriage return stays in
 * the line, and a line longer than the limit is cut while reading resumes after its newline. The
 * line count covers every line returned. FromStream and FromMemory run the same text through
 * NextLine and NextLineIn, so that one test can compare the two results case by case.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "store/parse.h"
#include "support/work_dir.h"

namespace {

// One ParseInt expectation: the input text, the value returned, and whether the out-flag reports
// that the number overflowed int and was clamped.
struct IntCase {
  const char* text;
  int value;
  bool saturated;
};

TEST(StoreParse, ParseIntReadsLeadingNumberAndSaturates) {
  // Leading spaces are skipped but a tab is not, so "\t5" reads as 0 just like "abc". Overflow
  // clamps to the nearest int bound and sets the flag, while in-range extremes such as INT_MIN do
  // not set it.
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
    // The flag starts as the opposite of the expected value, so the check below fails unless
    // ParseInt writes the flag on every call, false included.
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
  // Called with no flag pointer, so that argument can be left out.
  EXPECT_EQ(ParseLong("5000000000"), 5000000000LL);
}

TEST(StoreParse, FixedColumnReadsCheckTheLength) {
  // The offset is the column where the value starts: in "#AREA 12" the 12 begins at index 6. A
  // line no longer than the offset gives 0 or an empty string rather than a read past its end.
  EXPECT_EQ(ParseIntAt("#AREA 12", 6), 12);
  EXPECT_EQ(ParseIntAt("#AREA", 6), 0);
  EXPECT_EQ(ParseIntAt("#AREA ", 6), 0);
  EXPECT_EQ(TextAt("name ", 5), "");
  EXPECT_EQ(TextAt("name", 5), "");
  // The text is taken as it stands from the offset, trailing blank included.
  EXPECT_EQ(TextAt("name x ", 5), "x ");
}

TEST(StoreParse, NextLineKeepsCarriageReturnAndCutsLongLines) {
  std::istringstream in("a\r\n" + std::string(20, 'x') + "\nlast");
  DataLines lines;
  lines.in = &in;
  lines.file = "t";
  // limit is the longest line kept, so the 20-character line of x comes back as its first 10.
  lines.limit = 10;
  std::string line;
  ASSERT_TRUE(NextLine(lines, line));
  EXPECT_EQ(line, "a\r");
  ASSERT_TRUE(NextLine(lines, line));
  EXPECT_EQ(line, std::string(10, 'x'));
  ASSERT_TRUE(NextLine(lines, line));  // reading goes on after a cut line
  EXPECT_EQ(line, "last");
  // number counts the lines returned, three here.
  EXPECT_EQ(lines.number, 3);
  EXPECT_FALSE(NextLine(lines, line));
}

// The lines and the last line number of a text, read either way.
struct ReadLines {
  std::vector<std::string> lines;
  int number = 0;
  bool operator==(const ReadLines&) const = default;
};

// Reads the text with the stream splitter, keeping every line and the final line count.
ReadLines FromStream(const std::string& text, std::size_t limit) {
  std::istringstream in(text);
  DataLines lines;
  lines.in = &in;
  lines.limit = limit;
  ReadLines out;
  std::string line;
  while (NextLine(lines, line)) out.lines.push_back(line);
  out.number = lines.number;
  return out;
}

// The same read through NextLineIn, which walks the text by the index next and hands out views
// into it; each view is copied into out.
ReadLines FromMemory(const std::string& text, std::size_t limit) {
  DataLines lines;
  lines.limit = limit;
  ReadLines out;
  std::size_t next = 0;
  std::string_view line;
  while (NextLineIn(lines, text, next, line)) out.lines.emplace_back(line);
  out.number = lines.number;
  return out;
}

TEST(StoreParse, LinesCutFromMemoryAreTheLinesOfAStreamRead) {
  // Covers empty input, empty lines, a missing final newline, CRLF, NUL bytes carried in by the
  // explicit length, a line over the limit of 10, and a cut line followed by others.
  const std::string cases[] = {
      "",
      "\n",
      "\n\n",
      "a",
      "a\n",
      "a\n\nb",
      "a\r\nb\r\n",
      std::string("nul\0inside\n", 12) + "x",
      std::string(12, 'x'),
      std::string(12, 'y') + "\n" + std::string(10, 'z') + "\n~",
  };
  for (const std::string& text : cases) {
    EXPECT_EQ(FromMemory(text, 10), FromStream(text, 10)) << text;
  }
}

// ReadFileInto fills the caller's buffer and points text at the file's bytes in it. After a longer
// file, a shorter one must show only its own bytes, not the old tail.
TEST(StoreParse, AWholeFileReadReusesItsBuffer) {
  test_support::WorkDir work;
  ASSERT_TRUE(work.Enter("velmora_parse", {"dir"}));
  // Binary mode keeps the bytes on disk exactly as written.
  std::ofstream("long", std::ios::binary) << std::string(5000, 'l') << "\nend";
  std::ofstream("short", std::ios::binary) << "s\n";
  std::string buffer;
  std::string_view text;
  ASSERT_TRUE(ReadFileInto("long", buffer, text));
  EXPECT_EQ(text, std::string(5000, 'l') + "\nend");
  ASSERT_TRUE(ReadFileInto("short", buffer, text));
  EXPECT_EQ(text, "s\n");
  // A file that cannot be opened returns false and leaves text empty.
  EXPECT_FALSE(ReadFileInto("missing", buffer, text));
  EXPECT_EQ(text, "");
  // A folder opens but reads nothing, as a line-by-line read of it does.
  ASSERT_TRUE(ReadFileInto("dir", buffer, text));
  EXPECT_EQ(text, "");
  work.Leave();
}

}  // namespace
