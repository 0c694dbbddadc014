// The connection record of a slot: one reset gives every part of it back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/connection_slot.h"
#include "foundation/player.h"

namespace {

// Every part of the record, and the waiting input, away from its start value.
void Dirty(int slot) {
  // Dirty moves every field of the record away from its start value, so a field that a reset
  // forgets shows up in ExpectFresh.
  Connection& c = connections[slot];
  c.cut.dropping = true;
  c.cut.dropped_cr = true;
  c.telnet.speaks_telnet = true;
  TelnetData decoded;
  // The decoded output is thrown away. Only the state left in c.telnet matters, and ExpectFresh
  // checks its mode and a zero sub_length.
  TelnetDecode(c.telnet, "\xFF\xFA\x1F", decoded);  // an open subnegotiation
  c.collapsed = "\1";
  c.line_taken = true;
  c.line = "пароль";
  c.line_collapsed = "\0";
  c.line_codepage = 3;
  c.line_status = 1;
  c.output = "в очереди";
  c.output_broken = true;
  c.output_cut = true;
  c.output_prompt_passed = true;
  c.output_full_since = 5000;
  c.login.wrong_passwords = 2;
  c.login.key = "oleg";
  c.closing = true;
  // The waiting input lives in players and not in the record, so a full reset must clear it as
  // well.
  players[slot].input = "rest\r\n";
}

void ExpectFresh(int slot, const char* after) {
  const Connection& c = connections[slot];
  // A record built by default gives the decoder's start mode, so the test never has to name that
  // value.
  const Connection fresh;
  EXPECT_FALSE(c.cut.dropping) << after;
  EXPECT_FALSE(c.cut.dropped_cr) << after;
  EXPECT_EQ(c.telnet.mode, fresh.telnet.mode) << after;
  EXPECT_EQ(c.telnet.sub_length, 0u) << after;
  EXPECT_FALSE(c.telnet.speaks_telnet) << after;
  EXPECT_EQ(c.collapsed, "") << after;
  EXPECT_FALSE(c.line_taken) << after;
  EXPECT_EQ(c.line, "") << after;
  EXPECT_EQ(c.line_collapsed, "") << after;
  EXPECT_EQ(c.line_codepage, 0) << after;
  EXPECT_EQ(c.line_status, 0) << after;
  EXPECT_EQ(c.output, "") << after;
  EXPECT_FALSE(c.output_broken) << after;
  EXPECT_FALSE(c.output_cut) << after;
  EXPECT_FALSE(c.output_prompt_passed) << after;
  EXPECT_EQ(c.output_full_since, 0) << after;
  EXPECT_EQ(c.login.wrong_passwords, 0) << after;
  EXPECT_EQ(c.login.key, "") << after;
  EXPECT_FALSE(c.closing) << after;
  // SlotClosing is checked next to c.closing, so the query and the field must agree after a reset.
  EXPECT_FALSE(SlotClosing(slot)) << after;
  EXPECT_EQ(players[slot].input, "") << after;
}

TEST(ConnectionSlot, OneResetGivesEveryPartBack) {
  const struct {
    const char* what;
    std::function<void()> reset;
    bool every_slot;
  } resets[] = {
      {"ResetConnection", [] { ResetConnection(7); }, false},
      {"ResetWorld", [] { ResetWorld(); }, true},
  };
  for (const auto& r : resets) {
    Dirty(7);
    Dirty(8);
    // This proves that Dirty took effect, so a clean result afterwards comes from the reset and
    // not from a no-op.
    ASSERT_TRUE(SlotClosing(7));
    r.reset();
    ExpectFresh(7, r.what);
    // ResetConnection(7) must leave the dirtied slot 8 closing, while ResetWorld must clear both
    // slots.
    if (r.every_slot)
      ExpectFresh(8, r.what);
    else
      EXPECT_TRUE(SlotClosing(8)) << r.what;
  }
  // These are plain TESTs with no fixture, so the global tables are cleared for the tests that
  // follow.
  ResetWorld();
}

TEST(ConnectionSlot, SlotsOutsideTheTableAreNeverClosing) {
  EXPECT_FALSE(SlotClosing(-1));
  EXPECT_FALSE(SlotClosing(MAX_PLAYERS));
  ResetConnection(MAX_PLAYERS);  // no effect, no fault
}

}  // namespace
