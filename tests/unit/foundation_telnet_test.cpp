// The telnet decoder alone: one slot's state fed read by read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/telnet.h"

namespace {

std::string Sub(std::size_t body) { return std::string(body, 'x'); }

TEST(TelnetDecode, Table) {
  const std::string naws13 = std::string("\xFF\xFA\x1F\0\x50\0\x0D\xFF\xF0", 9);
  const std::string naws8 = std::string("\xFF\xFA\x1F\0\x50\0\x08\xFF\xF0", 9);
  const struct {
    const char* what;
    std::vector<std::string> reads;
    std::string bytes;  // decoded
    std::string old;    // as older servers kept it
  } cases[] = {
      {"plain bytes", {"abc\r\n"}, "abc\r\n", "abc\r\n"},
      {"doubled 0xFF is one",
       {"a\xFF\xFF"
        "b"},
       "a\xFF"
       "b",
       "a\xFF\xFF"
       "b"},
      {"two doubled in a row", {"\xFF\xFF\xFF\xFF"}, "\xFF\xFF", "\xFF\xFF\xFF\xFF"},
      {"undoubled before a letter", {"\xFF\xF2\xF1"}, "\xFF\xF2\xF1", "\xFF\xF2\xF1"},
      {"undoubled before CR", {"\xFF\r\n"}, "\xFF\r\n", "\xFF\r\n"},
      {"stray SE outside", {"\xFF\xF0z"}, "\xFF\xF0z", "\xFF\xF0z"},
      {"WILL",
       {"a\xFF\xFB\x1F"
        "b"},
       "ab",
       "ab"},
      {"WONT",
       {"a\xFF\xFC\x18"
        "b"},
       "ab",
       "ab"},
      {"DO",
       {"a\xFF\xFD\x01"
        "b"},
       "ab",
       "ab"},
      {"DONT with option 0xFF",
       {"a\xFF\xFE\xFF"
        "b"},
       "ab",
       "ab"},
      {"window size, height 13", {"см" + naws13 + "от\r\n"}, "смот\r\n", "смот\r\n"},
      {"window size, height 8", {"см" + naws8 + "от"}, "смот", "смот"},
      {"doubled 0xFF inside a subnegotiation",
       {"\xFF\xFA\x18\xFF\xFF\xFF\xF0"
        "a"},
       "a",
       "a"},
      {"0xFF split from its pair",
       {"a\xFF",
        "\xFF"
        "b"},
       "a\xFF"
       "b",
       "a\xFF\xFF"
       "b"},
      {"0xFF alone at the end waits", {"a\xFF"}, "a", "a"},
      {"option split",
       {"a\xFF", "\xFB",
        "\x1F"
        "b"},
       "ab",
       "ab"},
      {"subnegotiation over three reads",
       {"a\xFF\xFA\x1F", std::string("\0\x50\0\x0D\xFF", 5),
        "\xF0"
        "b"},
       "ab",
       "ab"},
      {"512 bytes closed in time",
       {"\xFF\xFA" + Sub(508) +
        "\xFF\xF0"
        "y"},
       "y",
       "y"},
      {"unclosed after 512 bytes: data again", {"\xFF\xFA" + Sub(510), "tail"}, "tail", "tail"},
      {"closing one byte too late",
       {"\xFF\xFA" + Sub(509) +
        "\xFF\xF0"
        "y"},
       "\xF0y",
       "\xF0y"},
  };
  for (const auto& c : cases) {
    TelnetState state;
    TelnetData out;
    for (const std::string& read : c.reads) TelnetDecode(state, read, out);
    EXPECT_EQ(out.bytes, c.bytes) << c.what;
    ASSERT_EQ(out.collapsed.size(), out.bytes.size()) << c.what;
    EXPECT_EQ(TelnetOldBytes(out.bytes, out.collapsed), c.old) << c.what;
  }
}

TEST(TelnetDecode, StateCarriesOnlyWhatIsUnfinished) {
  TelnetState state;
  TelnetData out;
  TelnetDecode(state, "a\xFF\xFA\x1F", out);
  EXPECT_EQ(state.mode, TelnetState::kSub);
  TelnetDecode(state, "\xFF\xF0", out);
  EXPECT_EQ(state.mode, TelnetState::kData);
  TelnetDecode(state, "\xFF", out);
  EXPECT_EQ(state.mode, TelnetState::kCommand);
  EXPECT_EQ(out.bytes, "a");
}

TEST(TelnetOldBytes, MarksMayBeShorter) {
  EXPECT_EQ(TelnetOldBytes("\xFF\xFF", std::string("\1", 1)), "\xFF\xFF\xFF");
  EXPECT_EQ(TelnetOldBytes("\xFF", ""), "\xFF");
}

}  // namespace
