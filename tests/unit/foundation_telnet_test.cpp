// The telnet decoder alone: one slot's state fed read by read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/telnet.h"
#include "support/putty_hello.h"

namespace {

// The body is all 'x', a byte that is neither 0xFF nor 0xF0, so only its length decides when the
// decoder stops treating input as a subnegotiation.
std::string Sub(std::size_t body) { return std::string(body, 'x'); }

// Which clients a case of the table is decoded for.
enum Client { kEither, kTelnet, kPlain };

// Each case's reads go in order into one state and one output. bytes is the decoded text, and old
// is what TelnetOldBytes rebuilds from it and the collapse marks. In the 512-byte cases, 0xFF 0xFA
// plus 508 body bytes plus 0xFF 0xF0 makes 512 bytes and closes in time. With 509 body bytes, the
// closing 0xFF is byte 512, so decoding returns to data and the 0xF0 and 'y' come out as text.
TEST(TelnetDecode, Table) {
  // The length 9 is passed because the window-size bytes hold zero bytes, where a plain C string
  // would end.
  const std::string naws13 = std::string("\xFF\xFA\x1F\0\x50\0\x0D\xFF\xF0", 9);
  const std::string naws8 = std::string("\xFF\xFA\x1F\0\x50\0\x08\xFF\xF0", 9);
  const struct {
    const char* what;
    Client client;
    std::vector<std::string> reads;
    std::string bytes;  // decoded
    std::string old;    // as older servers kept it
  } cases[] = {
      {"plain bytes", kEither, {"abc\r\n"}, "abc\r\n", "abc\r\n"},
      {"doubled 0xFF is one",
       kEither,
       {"a\xFF\xFF"
        "b"},
       "a\xFF"
       "b",
       "a\xFF\xFF"
       "b"},
      {"two doubled in a row", kEither, {"\xFF\xFF\xFF\xFF"}, "\xFF\xFF", "\xFF\xFF\xFF\xFF"},
      {"doubled, then 0xFB", kEither, {"\xFF\xFF\xFB"}, "\xFF\xFB", "\xFF\xFF\xFB"},
      {"undoubled before a letter", kEither, {"\xFF\xF2\xF1"}, "\xFF\xF2\xF1", "\xFF\xF2\xF1"},
      {"undoubled before CR", kEither, {"\xFF\r\n"}, "\xFF\r\n", "\xFF\r\n"},
      {"stray SE outside", kEither, {"\xFF\xF0z"}, "\xFF\xF0z", "\xFF\xF0z"},
      {"0xFF split from its pair",
       kEither,
       {"a\xFF",
        "\xFF"
        "b"},
       "a\xFF"
       "b",
       "a\xFF\xFF"
       "b"},
      {"0xFF alone at the end waits", kEither, {"a\xFF"}, "a", "a"},
      {"WILL",
       kTelnet,
       {"a\xFF\xFB\x1F"
        "b"},
       "ab",
       "ab"},
      {"WONT",
       kTelnet,
       {"a\xFF\xFC\x18"
        "b"},
       "ab",
       "ab"},
      {"DO",
       kTelnet,
       {"a\xFF\xFD\x01"
        "b"},
       "ab",
       "ab"},
      {"DONT with option 0xFF",
       kTelnet,
       {"a\xFF\xFE\xFF"
        "b"},
       "ab",
       "ab"},
      {"window size, height 13", kTelnet, {"см" + naws13 + "от\r\n"}, "смот\r\n", "смот\r\n"},
      {"window size, height 8", kTelnet, {"см" + naws8 + "от"}, "смот", "смот"},
      {"doubled 0xFF inside a subnegotiation",
       kTelnet,
       {"\xFF\xFA\x18\xFF\xFF\xFF\xF0"
        "a"},
       "a",
       "a"},
      {"option split",
       kTelnet,
       {"a\xFF", "\xFB",
        "\x1F"
        "b"},
       "ab",
       "ab"},
      {"subnegotiation over three reads",
       kTelnet,
       {"a\xFF\xFA\x1F", std::string("\0\x50\0\x0D\xFF", 5),
        "\xF0"
        "b"},
       "ab",
       "ab"},
      {"512 bytes closed in time",
       kTelnet,
       {"\xFF\xFA" + Sub(508) +
        "\xFF\xF0"
        "y"},
       "y",
       "y"},
      {"unclosed after 512 bytes: data again",
       kTelnet,
       {"\xFF\xFA" + Sub(510), "tail"},
       "tail",
       "tail"},
      {"closing one byte too late",
       kTelnet,
       {"\xFF\xFA" + Sub(509) +
        "\xFF\xF0"
        "y"},
       "\xF0y",
       "\xF0y"},
      // Windows-1251 "я" (0xFF) before ы, ъ, ю, sent undoubled.
      {"WILL is data",
       kPlain,
       {"a\xFF\xFB\x1F"
        "b"},
       "a\xFF\xFB\x1F"
       "b",
       "a\xFF\xFB\x1F"
       "b"},
      {"window size is data",
       kPlain,
       {"см" + naws13 + "от\r\n"},
       "см" + naws13 + "от\r\n",
       "см" + naws13 + "от\r\n"},
      {"\"яъ\" opens nothing",
       kPlain,
       {"\xFF\xFA"
        "abc\r\n"},
       "\xFF\xFA"
       "abc\r\n",
       "\xFF\xFA"
       "abc\r\n"},
      {"\"гуляю\" before CR",
       kPlain,
       {"\xE3\xF3\xEB\xFF\xFE\r\n"},
       "\xE3\xF3\xEB\xFF\xFE\r\n",
       "\xE3\xF3\xEB\xFF\xFE\r\n"},
      {"0xFF split from 0xFD",
       kPlain,
       {"a\xFF",
        "\xFD"
        "b"},
       "a\xFF\xFD"
       "b",
       "a\xFF\xFD"
       "b"},
  };
  for (const auto& c : cases) {
    for (bool telnet : {true, false}) {
      // A kTelnet case skips the plain client and a kPlain case skips the telnet one; kEither
      // cases run for both.
      if (c.client == (telnet ? kPlain : kTelnet)) continue;
      const std::string what = std::string(c.what) + (telnet ? ", telnet" : ", plain");
      // A fresh state for each case and client, so nothing left over from an earlier case can
      // change the result.
      TelnetState state;
      state.speaks_telnet = telnet;
      TelnetData out;
      // All reads go into the same output, so a sequence split across reads has to be completed
      // from the carried state.
      for (const std::string& read : c.reads) TelnetDecode(state, read, out);
      EXPECT_EQ(out.bytes, c.bytes) << what;
      // collapsed holds one mark for each decoded byte; TelnetOldBytes below depends on that.
      ASSERT_EQ(out.collapsed.size(), out.bytes.size()) << what;
      // For example "a\xFF\xFFb" decodes to "a\xFFb" with the 0xFF marked, and TelnetOldBytes
      // doubles it back.
      EXPECT_EQ(TelnetOldBytes(out.bytes, out.collapsed), c.old) << what;
    }
  }
}

// A menu line with a command in it marks a client that speaks telnet.
TEST(TelnetCommandIn, Table) {
  // A line counts as having a command only when 0xFF starts a real negotiation. A doubled 0xFF is
  // data, so in 21 bytes of 0xFF the last one is followed by '1'. SE and GA on their own do not
  // count.
  const struct {
    const char* what;
    std::string raw;
    bool command;
  } cases[] = {
      {"PuTTY's 21 bytes", test_support::kPuttyHello + "1", true},
      {"21 times 0xFF", std::string(21, '\xFF') + "1", false},
      {"no command", "3", false},
      {"subnegotiation", "x\xFF\xFA\x1F", true},
      {"0xFF last", "x\xFF", false},
      {"doubled 0xFF, then 0xFB", "\xFF\xFF\xFB", false},
      {"other commands: SE, GA", "\xFF\xF0\xFF\xF9", false},
  };
  // The expected result is checked for each raw line, and the case name is streamed so a failure
  // names its line.
  for (const auto& c : cases) EXPECT_EQ(TelnetCommandIn(c.raw), c.command) << c.what;
}

TEST(TelnetDecode, StateCarriesOnlyWhatIsUnfinished) {
  // The state keeps only the unfinished part: kSub inside an open subnegotiation, kData once 0xFF
  // 0xF0 closes it, and kCommand after a lone 0xFF at the end of a read.
  TelnetState state;
  state.speaks_telnet = true;
  TelnetData out;
  TelnetDecode(state, "a\xFF\xFA\x1F", out);
  EXPECT_EQ(state.mode, TelnetState::kSub);
  TelnetDecode(state, "\xFF\xF0", out);
  EXPECT_EQ(state.mode, TelnetState::kData);
  TelnetDecode(state, "\xFF", out);
  EXPECT_EQ(state.mode, TelnetState::kCommand);
  // Neither the subnegotiation nor the pending 0xFF gives any output, so only "a" is decoded.
  EXPECT_EQ(out.bytes, "a");
}

TEST(TelnetOldBytes, MarksMayBeShorter) {
  // The one mark covers only the first 0xFF, so that byte is doubled and the second stays single,
  // giving three. With no marks at all, the byte is kept as it is.
  EXPECT_EQ(TelnetOldBytes("\xFF\xFF", std::string("\1", 1)), "\xFF\xFF\xFF");
  EXPECT_EQ(TelnetOldBytes("\xFF", ""), "\xFF");
}

}  // namespace
