// The input road of a connection: reads, backspace, lines, the code-page
// menu, logging, bounds, and leaving.
#include "foundation/codepage.h"
#include "foundation/log.h"
#include "server/connection.h"
#include "unit/server_fixture.h"

namespace {

class ConnectionTest : public ServerFixture {
 protected:
  // The client sends `bytes`, the server reads once.
  void Arrive(int slot, const std::string& bytes) {
    ClientSend(slot, bytes);
    deal_with_data(slot);
  }
  bool Logged(const std::string& text) { return Log().find(text) != std::string::npos; }
};

TEST_F(ConnectionTest, CodePageMenuAnswers) {
  const std::string question = "Введите имя или \"создать\" для создания персонажа: ";
  const std::string menu = "Choose the codeing, please: ";
  const std::string iac21(21, '\xFF');
  const struct {
    std::string line;
    int codepage;
    std::string answer;
  } cases[] = {
      {"1", CODEPAGE_KOI, question},
      {"12", CODEPAGE_KOI, question},
      {"1 и текст", CODEPAGE_KOI, question},
      {"2что-то", CODEPAGE_ALT, KOITOALT(question)},
      {"3", CODEPAGE_WIN, KOITOWIN(question)},
      {"4", 0, menu},
      {"x", 0, menu},
      {"", 0, menu},
      {iac21 + "1", CODEPAGE_KOI, "You work in PuTTY, Windows XP\r\n" + question},
      {iac21 + "2", 0, menu},
  };
  for (const auto& c : cases) {
    players[0] = Player();
    Connect(0);
    Arrive(0, c.line + "\r\n");
    EXPECT_EQ(players[0].codepage, c.codepage) << c.line;
    EXPECT_EQ(players[0].status, c.codepage ? STATUS_LOGIN : STATUS_CODEPAGE) << c.line;
    EXPECT_EQ(Received(0), c.answer) << c.line;
    close(client_[0]);
    close(players[0].socket);
  }
  players[0] = Player();
  client_[0] = -1;
}

TEST_F(ConnectionTest, LineSplitOverTwoReads) {
  Connect(0);
  Arrive(0, "1");
  EXPECT_EQ(players[0].status, STATUS_CODEPAGE);
  EXPECT_EQ(Received(0), "");
  Arrive(0, "\r\n");
  EXPECT_EQ(players[0].status, STATUS_LOGIN);
}

TEST_F(ConnectionTest, BareLineFeedEndsNothing) {
  Connect(0);
  Arrive(0, "a\n");
  EXPECT_EQ(players[0].input, "a\n");
  Arrive(0, "b\r\n");
  EXPECT_TRUE(Logged("; Command: a\\x0Ab\n"));
}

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

TEST_F(ConnectionTest, BlanksAreNormalisedAndTheLineLogged) {
  Connect(0, STATUS_LOGIN);
  players[0].name_1 = "Олег";
  Arrive(0, "   два    слова  \r\n");
  EXPECT_TRUE(Logged("Socket: " + std::to_string(players[0].socket) +
                     "; Name: Олег; Command: два слова\n"));
}

TEST_F(ConnectionTest, ControlBytesAreRemovedFromStatusOneOn) {
  Connect(0, STATUS_LOGIN);
  Arrive(0, "a\x1b[31mb\x7f\x01\tc\r\n");
  std::string log = Log();
  EXPECT_NE(log.find("; Command: a[31mb\tc\n"), std::string::npos);
  EXPECT_EQ(log.find('\x1b'), std::string::npos);
}

TEST_F(ConnectionTest, StatusZeroLineIsLoggedWithEscapes) {
  Connect(0);
  Arrive(0,
         "\x01\x1b"
         "1\r\n");
  EXPECT_TRUE(Logged("; Command: \\x01\\x1B1\n"));
}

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

TEST_F(ConnectionTest, WindowsClientLineArrivesInKoi) {
  Connect(0, STATUS_LOGIN);
  players[0].codepage = CODEPAGE_WIN;
  Arrive(0, KOITOWIN("Привет") + "\r\n");
  EXPECT_TRUE(Logged("; Command: Привет\n"));
}

TEST_F(ConnectionTest, LongLineIsCutTo4KiB) {
  Connect(0);
  AppendInput(0, std::string(5000, 'a') + "\r\nb\r\n");
  EXPECT_EQ(players[0].input, std::string(kMaxLineLength, 'a') + "\r\nb\r\n");
}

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

TEST_F(ConnectionTest, ClientClosingFreesTheSlot) {
  Connect(0);
  close(client_[0]);
  client_[0] = -1;
  deal_with_data(0);
  EXPECT_EQ(players[0].socket, 0);
  EXPECT_TRUE(Logged("Connection closed!\n"));
}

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

TEST_F(ConnectionTest, LeavingDuringCreationTellsNobody) {
  Connect(0, STATUS_CREATE);
  players[0].name_1 = "Новичок";
  Play(1, "Анна");
  ExitPlayer(0);
  EXPECT_EQ(Received(1), "");
}

TEST(ConnectionLog, EscapeControlBytes) {
  EXPECT_EQ(EscapeControlBytes(std::string("a\0b\x1f\x7f\xff", 6)), "a\\x00b\\x1F\\x7F\xff");
}

}  // namespace
