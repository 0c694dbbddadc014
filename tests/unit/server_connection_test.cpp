// The input road of a connection: reads, backspace, lines, the code-page
// menu, logging, bounds, and leaving.
#include <vector>

#include "foundation/codepage.h"
#include "foundation/log.h"
#include "server/connection.h"
#include "support/putty_hello.h"
#include "support/server_fixture.h"

namespace {

// Text as it goes on the wire: every 0xFF doubled.
std::string Wire(const std::string& text) {
  std::string out;
  // Builds expected output, since the server doubles every 0xFF on the way out as telnet requires.
  for (char ch : text) out += ch == '\xFF' ? std::string(2, ch) : std::string(1, ch);
  return out;
}

// Converts KOI8-R text to the given code page; any other value, KOI included, returns the text
// unchanged.
std::string ToCodepage(int codepage, const std::string& koi) {
  if (codepage == CODEPAGE_ALT) return KOITOALT(koi);
  if (codepage == CODEPAGE_WIN) return KOITOWIN(koi);
  return koi;
}

// A window-size report of 80 columns and `height` lines.
std::string Naws(char height) {
  // The literal is given length 6 because it holds NUL bytes that would otherwise end the string
  // early.
  return std::string("\xFF\xFA\x1F\0\x50\0", 6) + height + "\xFF\xF0";
}

class ConnectionTest : public ServerFixture {
 protected:
  // The client sends `bytes`, the server reads once.
  void Arrive(int slot, const std::string& bytes) {
    ClientSend(slot, bytes);
    deal_with_data(slot);
  }
  // Searches the whole log so far, so a match may come from an earlier step of the same test.
  bool Logged(const std::string& text) { return Log().find(text) != std::string::npos; }
};

// Each row starts from a new Player and connection and sends one line to the code-page menu. Only
// the first character picks 1, 2 or 3; anything else, an empty line included, repeats the menu and
// keeps the code-page status. The reply is the login question in the chosen page, with 0xFF
// doubled for Windows-1251; after the PuTTY greeting, 1 adds a note line, while 2 is refused.
TEST_F(ConnectionTest, CodePageMenuAnswers) {
  const std::string question = "Введите имя или \"создать\" для создания персонажа: ";
  const std::string menu = "Choose the codeing, please: ";
  const std::string& putty = test_support::kPuttyHello;
  const struct {
    std::string line;
    int codepage;
    std::string answer;
  } cases[] = {
      {"1", CODEPAGE_KOI, question},
      {"12", CODEPAGE_KOI, question},
      {"1 и текст", CODEPAGE_KOI, question},
      {"2что-то", CODEPAGE_ALT, KOITOALT(question)},
      {"3", CODEPAGE_WIN, Wire(KOITOWIN(question))},
      {"4", 0, menu},
      {"x", 0, menu},
      {"", 0, menu},
      {putty + "1", CODEPAGE_KOI, "You work in PuTTY, Windows XP\r\n" + question},
      {putty + "2", 0, menu},
  };
  for (const auto& c : cases) {
    players[0] = Player();
    Connect(0);
    Arrive(0, c.line + "\r\n");
    EXPECT_EQ(players[0].codepage, c.codepage) << c.line;
    EXPECT_EQ(players[0].status, c.codepage ? STATUS_LOGIN : STATUS_CODEPAGE) << c.line;
    EXPECT_EQ(Received(0), c.answer) << c.line;
    // Both ends are closed by hand so the next row's Connect starts on new sockets.
    close(client_[0]);
    close(players[0].socket);
  }
  players[0] = Player();
  client_[0] = -1;
}

// A line without its CR LF is buffered silently; the status only changes once the ending arrives
// in a later read.
TEST_F(ConnectionTest, LineSplitOverTwoReads) {
  Connect(0);
  Arrive(0, "1");
  EXPECT_EQ(players[0].status, STATUS_CODEPAGE);
  EXPECT_EQ(Received(0), "");
  Arrive(0, "\r\n");
  EXPECT_EQ(players[0].status, STATUS_LOGIN);
}

// A lone LF does not end a line: it stays in input, and the later CR LF ends one line that logs
// the LF as \x0A.
TEST_F(ConnectionTest, BareLineFeedEndsNothing) {
  Connect(0);
  Arrive(0, "a\n");
  EXPECT_EQ(players[0].input, "a\n");
  Arrive(0, "b\r\n");
  EXPECT_TRUE(Logged("; Command: a\\x0Ab\n"));
}

// Backspace removes the last buffered byte and echoes space-backspace; on an empty buffer only a
// space is echoed.
TEST_F(ConnectionTest, Backspace) {
  Connect(0);
  Arrive(0, "ab\b");
  EXPECT_EQ(players[0].input, "a");
  EXPECT_EQ(Received(0), " \b");
  players[0].input.clear();
  Arrive(0, "\b");
  EXPECT_EQ(players[0].input, "");
  EXPECT_EQ(Received(0), " ");
}

// Leading, trailing and repeated blanks collapse to single spaces before the line is logged with
// its socket and name.
TEST_F(ConnectionTest, BlanksAreNormalisedAndTheLineLogged) {
  Connect(0, STATUS_LOGIN);
  players[0].name_1 = "Олег";
  Arrive(0, "   два    слова  \r\n");
  EXPECT_TRUE(Logged("Socket: " + std::to_string(players[0].socket) +
                     "; Name: Олег; Command: два слова\n"));
}

// From the login status on, ESC, DEL and 0x01 are dropped while tab stays, so the rest of the
// escape sequence remains as plain text.
TEST_F(ConnectionTest, ControlBytesAreRemovedFromStatusOneOn) {
  Connect(0, STATUS_LOGIN);
  Arrive(0, "a\x1b[31mb\x7f\x01\tc\r\n");
  std::string log = Log();
  EXPECT_NE(log.find("; Command: a[31mb\tc\n"), std::string::npos);
  EXPECT_EQ(log.find('\x1b'), std::string::npos);
}

// In the code-page status, control bytes are kept and logged as \xNN escapes instead.
TEST_F(ConnectionTest, StatusZeroLineIsLoggedWithEscapes) {
  Connect(0);
  Arrive(0,
         "\x01\x1b"
         "1\r\n");
  EXPECT_TRUE(Logged("; Command: \\x01\\x1B1\n"));
}

// Login step 1 and creation step 7 are both kept out of the log, so neither typed line appears.
TEST_F(ConnectionTest, PasswordAnswersAreNeverLogged) {
  Connect(0, STATUS_LOGIN);
  players[0].step = 1;
  Connect(1, STATUS_CREATE);
  players[1].step = 7;
  Arrive(0, "tajna1\r\n");
  Arrive(1, "tajna2\r\n");
  std::string log = Log();
  EXPECT_EQ(log.find("tajna"), std::string::npos);
}

// Input from a Windows-1251 client is converted to KOI8-R before it is logged.
TEST_F(ConnectionTest, WindowsClientLineArrivesInKoi) {
  Connect(0, STATUS_LOGIN);
  players[0].codepage = CODEPAGE_WIN;
  Arrive(0, KOITOWIN("Привет") + "\r\n");
  EXPECT_TRUE(Logged("; Command: Привет\n"));
}

// Only kMaxLineLength bytes of an over-long line are kept, the rest is dropped up to its CR LF,
// and the following line stays whole.
TEST_F(ConnectionTest, LongLineIsCutTo4KiB) {
  Connect(0);
  AppendInput(0, std::string(5000, 'a') + "\r\nb\r\n");
  EXPECT_EQ(players[0].input, std::string(kMaxLineLength, 'a') + "\r\nb\r\n");
}

// Covers one byte under, at and over the limit: a line of exactly the limit stays whole and one
// byte more loses only that byte, wherever the CR LF falls across reads.
TEST_F(ConnectionTest, ALineOfTheLimitStaysWholeAndOneByteMoreIsCut) {
  // The line's bytes, then its CR LF: at once, in a read of its own, or
  // split between the CR and the LF.
  const struct {
    const char* what;
    std::string first, second;
  } endings[] = {
      {"at once", "\r\nb\r\n", ""},
      {"in its own read", "", "\r\nb\r\n"},
      {"split", "\r", "\nb\r\n"},
  };
  Connect(0);
  for (std::size_t length : {kMaxLineLength - 1, kMaxLineLength, kMaxLineLength + 1}) {
    for (const auto& ending : endings) {
      // Reset for every case so no buffered bytes or line state carry into the next one.
      ResetConnection(0);
      AppendInput(0, std::string(length, 'a') + ending.first);
      AppendInput(0, ending.second);
      EXPECT_EQ(players[0].input, std::string(std::min(length, kMaxLineLength), 'a') + "\r\nb\r\n")
          << length << " bytes, CR LF " << ending.what;
    }
  }
}

// Two million unended bytes leave exactly the limit buffered, and the excess is dropped up to the
// next CR LF, even with CR and LF in separate reads. The next line's count starts with the 4 bytes
// of next already buffered, so only kMaxLineLength - 4 of the b bytes fit.
TEST_F(ConnectionTest, UnendedFloodKeeps4KiBAndDropsTheRestUpToItsLineEnd) {
  Connect(0);
  for (int i = 0; i < 40; ++i) AppendInput(0, std::string(50000, 'a'));
  EXPECT_EQ(players[0].input.size(), kMaxLineLength);
  AppendInput(0, "aaaa\r");
  AppendInput(0, "\nnext");
  EXPECT_EQ(players[0].input, std::string(kMaxLineLength, 'a') + "\r\nnext");
  AppendInput(0, std::string(kMaxLineLength, 'b') + "\r\n");
  EXPECT_EQ(players[0].input, std::string(kMaxLineLength, 'a') + "\r\nnext" +
                                  std::string(kMaxLineLength - 4, 'b') + "\r\n");
}

// With the peer closed, one read sees the end of the stream, frees the slot (socket 0) and logs
// the close.
TEST_F(ConnectionTest, ClientClosingFreesTheSlot) {
  Connect(0);
  close(client_[0]);
  client_[0] = -1;
  deal_with_data(0);
  EXPECT_EQ(players[0].socket, 0);
  EXPECT_TRUE(Logged("Connection closed!\n"));
}

// ExitPlayer resets every checked character field to a new Player's, drops buffered input and
// returns the slot to the code-page status. It also tells the other playing character of the
// departure and closes the client's connection.
TEST_F(ConnectionTest, ExitPlayerClearsTheWholeCharacter) {
  Play(0, "Олег");
  Play(1, "Анна");
  Player& p = players[0];
  p.gold = 50;
  p.hp = 12;
  p.promt = "%h>";
  p.titul = "Лорд";
  p.color = 1;
  p.pass = "$y$x";
  p.input = "rest";
  ExitPlayer(0);
  const Player fresh;
  EXPECT_EQ(p.socket, 0);
  EXPECT_EQ(p.input, "");
  EXPECT_EQ(p.gold, fresh.gold);
  EXPECT_EQ(p.hp, fresh.hp);
  EXPECT_EQ(p.promt, fresh.promt);
  EXPECT_EQ(p.titul, fresh.titul);
  EXPECT_EQ(p.color, fresh.color);
  EXPECT_EQ(p.pass, fresh.pass);
  EXPECT_EQ(p.name_1, fresh.name_1);
  EXPECT_EQ(p.status, STATUS_CODEPAGE);
  EXPECT_EQ(Received(1), "# Олег покидает этот мир.\r\n\r\n\r\n");
  EXPECT_TRUE(ClientSeesClose(0));
}

// A character still in creation leaves without any message to those in play.
TEST_F(ConnectionTest, LeavingDuringCreationTellsNobody) {
  Connect(0, STATUS_CREATE);
  players[0].name_1 = "Новичок";
  Play(1, "Анна");
  ExitPlayer(0);
  EXPECT_EQ(Received(1), "");
}

// Three players, one per code page, on the same spot.
class CodepageRoomTest : public ConnectionTest {
 protected:
  // Slots 0..2 play with KOI8-R, the alternative and the Windows page in that order, each with reg
  // set to 1.
  void SetUp() override {
    ConnectionTest::SetUp();
    const char* names[] = {"Коля", "Дима", "Вика"};
    for (int slot = 0; slot < 3; ++slot) {
      Play(slot, names[slot]);
      players[slot].codepage = kCodepages[slot];
      players[slot].reg = 1;
    }
  }
  static constexpr int kCodepages[3] = {CODEPAGE_KOI, CODEPAGE_ALT, CODEPAGE_WIN};

  // The slot's client connects afresh and answers the menu with its code
  // page, `hello` first (what a client that negotiates sends on connecting);
  // then the character is back in the game.
  void Reconnect(int slot, const std::string& hello) {
    // The name is saved before the slot is wiped, then restored with status, area, room and reg so
    // the character is playing again.
    const std::string name = players[slot].name_1;
    close(players[slot].socket);
    close(client_[slot]);
    players[slot] = Player();
    ResetConnection(slot);
    Connect(slot);
    // The menu digit is slot + 1, which matches kCodepages order: 1 KOI, 2 alternative, 3 Windows.
    Arrive(slot, hello + std::to_string(slot + 1) + "\r\n");
    ASSERT_EQ(players[slot].codepage, kCodepages[slot]);
    // Discards the reply to the menu so later reads hold only speech.
    Received(slot);
    Player& p = players[slot];
    p.status = STATUS_PLAYING;
    p.name_1 = name;
    p.area = 1;
    p.room = 1;
    p.reg = 1;
  }

  // What `reader` reads when `speaker` says the KOI8-R `text`.
  std::string SaidTo(int speaker, int reader, const std::string& text) {
    // The speaker gets their own form and the others the third-person one with a closing period;
    // both parts are converted to the reader's page and wire-doubled.
    const std::string said = reader == speaker ? "Ты произносишь '" : "произносит '";
    return Wire(ToCodepage(kCodepages[reader], said)) + Wire(ToCodepage(kCodepages[reader], text)) +
           (reader == speaker ? "'" : "'.");
  }
};

// Each phrase is said from each page, once with 0xFF doubled as a negotiating client sends it and
// once as a single byte, and every reader must find it in their own page.
TEST_F(CodepageRoomTest, YaHardSignAndYoReachEveryCodepage) {
  // How each code page writes a phrase, before 0xFF is doubled for the wire.
  const struct {
    const char* what;
    std::string koi, alt, win;
  } phrases[] = {
      {"я", "\xD1", "\xEF", "\xFF"},
      {"Ъ", "\xFF", "\x9A", "\xDA"},
      {"ёЁ", "\xA3\xB3", "\xF1\xF0", "\xB8\xA8"},
      {"теснятся", "теснятся", "\xE2\xA5\xE1\xAD\xEF\xE2\xE1\xEF",
       "\xF2\xE5\xF1\xED\xFF\xF2\xF1\xFF"},
  };
  for (const auto& phrase : phrases) {
    const std::string in[3] = {phrase.koi, phrase.alt, phrase.win};
    for (int speaker = 0; speaker < 3; ++speaker) {
      for (bool doubled : {true, false}) {
        const std::string note = std::string(phrase.what) + " from slot " +
                                 std::to_string(speaker) + (doubled ? " doubled" : " single");
        const int cp = kCodepages[speaker];
        Arrive(speaker,
               ToCodepage(cp, "сказ ") + (doubled ? Wire(in[speaker]) : in[speaker]) + "\r\n");
        for (int reader = 0; reader < 3; ++reader) {
          const int rcp = kCodepages[reader];
          const std::string said = reader == speaker ? "Ты произносишь '" : "произносит '";
          const std::string expected =
              Wire(ToCodepage(rcp, said)) + Wire(in[reader]) + (reader == speaker ? "'" : "'.");
          const std::string got = Received(reader);
          EXPECT_NE(got.find(expected), std::string::npos)
              << note << ", read by slot " << reader << ": " << got;
        }
      }
    }
  }
}

// After the PuTTY greeting the connection negotiates, so telnet commands inside a line, even one
// split over four reads, are stripped, the line is spoken as привет and nothing is left in input.
TEST_F(CodepageRoomTest, NegotiationInsideACommandIsRemoved) {
  ASSERT_NO_FATAL_FAILURE(Reconnect(0, test_support::kPuttyHello));
  const struct {
    const char* what;
    std::vector<std::string> reads;
  } cases[] = {
      {"window size, height 13", {"сказ при" + Naws('\r') + "вет\r\n"}},
      {"window size, height 8", {"сказ при" + Naws('\b') + "вет\r\n"}},
      {"terminal type and options", {"сказ при\xFF\xFB\x18\xFF\xFD\x01вет\r\n"}},
      {"split over reads",
       {"сказ при\xFF", "\xFA\x1F\0\x50", std::string("\0\x0D\xFF", 3), "\xF0вет\r\n"}},
  };
  for (const auto& c : cases) {
    for (const std::string& read : c.reads) Arrive(0, read);
    const std::string got = Received(0);
    EXPECT_NE(got.find("Ты произносишь 'привет'"), std::string::npos) << c.what << ": " << got;
    EXPECT_EQ(players[0].input, "") << c.what;
    // Draining the other readers keeps their output from piling up across cases.
    Received(1);
    Received(2);
  }
}

// tintin++ negotiates nothing and sends a typed Windows-1251 "я" as one
// 0xFF, before ы, ъ, ю as well: every byte reaches the others, and each line
// is answered on its own.
TEST_F(CodepageRoomTest, PlainClientKeepsYaBeforeTelnetCommandBytes) {
  ASSERT_NO_FATAL_FAILURE(Reconnect(2, ""));
  for (const std::string said : {"я гуляю, сияющий портал", "яъ", "гуляю", "дальше"}) {
    Arrive(2, KOITOWIN("сказ " + said) + "\r\n");
    // Empty input after each line shows the line was answered at once rather than held waiting for
    // a telnet command to finish.
    EXPECT_EQ(players[2].input, "") << said;
    for (int reader = 0; reader < 3; ++reader) {
      const std::string got = Received(reader);
      EXPECT_NE(got.find(SaidTo(2, reader, said)), std::string::npos)
          << said << ", read by slot " << reader << ": " << got;
    }
  }
}

// The doubled 0xFF decodes to one letter, so the backspace removes that whole letter and echoes
// space-backspace; the line then completes as ба.
TEST_F(CodepageRoomTest, BackspaceAfterADoubledFFRemovesTheLetter) {
  Arrive(2, ToCodepage(CODEPAGE_WIN, "сказ б") + "\xFF\xFF\b");
  EXPECT_EQ(players[2].input, ToCodepage(CODEPAGE_WIN, "сказ б"));
  EXPECT_EQ(Received(2), " \b");
  Arrive(2, ToCodepage(CODEPAGE_WIN, "а") + "\r\n");
  EXPECT_NE(Received(0).find("Вика произносит 'ба'."), std::string::npos);
}

// The menu lines up to the answer decide whether the client speaks telnet:
// every read of them and the refused lines count, what is typed ahead behind
// the answer does not. That waits for the login, decoded in the mode chosen.
TEST_F(ConnectionTest, TheMenuLinesDecideWhetherTheClientSpeaksTelnet) {
  const std::string& putty = test_support::kPuttyHello;
  const struct {
    const char* what;
    std::vector<std::string> reads;
    bool speaks;
    std::string login_line;  // the line typed ahead, as the login takes it
  } cases[] = {
      {"PuTTY", {putty + "1\r\n"}, true, ""},
      {"PuTTY, a refused line first", {putty + "x\r\n", "1\r\n"}, true, ""},
      {"a command split over reads", {"\xFF", "\xFD\x01\r\n", "1\r\n"}, true, ""},
      {"21 times 0xFF", {std::string(21, '\xFF') + "1\r\n"}, false, ""},
      // The option byte of the DO cut off at the end of the read comes next.
      {"PuTTY, negotiation typed ahead",
       {putty + "1\r\n\xFF\xFB\x1F" + Naws('\r') + "имя\r\n\xFF\xFD", "\x01"},
       true,
       "имя"},
      {"plain, я and э typed ahead",
       {"3\r\nAAA\xFF\xFD"
        "BBB\r\n"},
       false,
       "AAAяэBBB"},
  };
  for (const auto& c : cases) {
    players[0] = Player();
    ResetConnection(0);
    Connect(0);
    // With negotiation, the commands typed ahead are stripped from the login line; in plain mode
    // their bytes stay and show as я and э in the KOI8-R log.
    for (const std::string& read : c.reads) Arrive(0, read);
    EXPECT_EQ(players[0].status, STATUS_LOGIN) << c.what;
    EXPECT_EQ(connections[0].telnet.speaks_telnet, c.speaks) << c.what;
    handle_line(0);  // the tick takes a line still waiting
    EXPECT_EQ(players[0].input, "") << c.what;
    if (!c.login_line.empty()) {
      EXPECT_TRUE(Logged("; Name: ; Command: " + c.login_line + "\n")) << c.what << ": " << Log();
    }
    close(client_[0]);
    close(players[0].socket);
  }
  players[0] = Player();
  client_[0] = -1;
}

// Before a menu answer picks a mode, telnet bytes stay in input untouched, the doubled 0xFF
// included.
TEST_F(ConnectionTest, WhatComesBeforeTheMenuAnswerStaysRaw) {
  Connect(0);
  Arrive(0, "\xFF\xFB\x1F\xFF\xFF");
  EXPECT_EQ(players[0].input, "\xFF\xFB\x1F\xFF\xFF");
}

// The limit counts decoded bytes: each doubled 0xFF pair counts once, so a limit's worth of pairs
// arrives whole.
TEST_F(ConnectionTest, LineLimitCountsDecodedBytes) {
  Connect(0, STATUS_LOGIN);
  std::string doubled;
  for (std::size_t i = 0; i < kMaxLineLength; ++i) doubled += "\xFF\xFF";
  AppendInput(0, doubled + "\r\n");
  EXPECT_EQ(players[0].input, std::string(kMaxLineLength, '\xFF') + "\r\n");
}

// SendString converts the KOI8-R text to the player's page, expands colour tags only when color is
// set and strips them otherwise, and doubles any 0xFF that results; FlushOutput then writes to the
// socket pair.
TEST(SendString, EveryFFIsDoubledWhateverTheCodepage) {
  const struct {
    int codepage;
    int color;
    std::string text, wire;
  } cases[] = {
      {CODEPAGE_NONE, 0, "Ъ", "\xFF\xFF"},
      {CODEPAGE_KOI, 1, "{RЪ{w", "\x1b[0;37;40m\x1b[1;31;40m\xFF\xFF\x1b[0;37;40m\x1b[0;37;40m"},
      {CODEPAGE_ALT, 0, "Ъя", "\x9A\xEF"},
      {CODEPAGE_WIN, 0, "{Gяя{w", "\xFF\xFF\xFF\xFF"},
  };
  for (const auto& c : cases) {
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    players[0] = Player();
    players[0].socket = pair[0];
    players[0].codepage = c.codepage;
    players[0].color = c.color;
    SendString(0, c.text, false);
    FlushOutput(0);
    char buf[256];
    // MSG_DONTWAIT makes a missing write fail the comparison instead of blocking; a negative n
    // compares as empty.
    ssize_t n = recv(pair[1], buf, sizeof buf, MSG_DONTWAIT);
    EXPECT_EQ(std::string(buf, n > 0 ? n : 0), c.wire) << c.codepage;
    ResetConnection(0);
    players[0] = Player();
    close(pair[0]);
    close(pair[1]);
  }
}

// Bytes below 0x20 and 0x7F become \xNN with upper-case hex, while 0xFF passes unchanged.
TEST(ConnectionLog, EscapeControlBytes) {
  EXPECT_EQ(EscapeControlBytes(std::string("a\0b\x1f\x7f\xff", 6)), "a\\x00b\\x1F\\x7F\xff");
}

}  // namespace
