// The server's connections over real sockets: greeting, menu, input lines,
// the 61st connection, floods, clients that never read or reset.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/codepage.h"
#include "support/client.h"
#include "support/fixture_world.h"
#include "support/login_steps.h"
#include "support/putty_hello.h"
#include "support/server.h"

namespace {

using e2e::Client;
using e2e::Server;

const std::string kMenu = "Choose the codeing, please: ";
const std::string kNameQuestion = "Введите имя или \"создать\" для создания персонажа: ";
const std::string kNoRoom =
    "\nNo room left for new client.\nSorry, this server is too busy. Try again later!\r\n";

using e2e::FixtureWorld;

TEST(ServerConnection, GreetingBytes) {
  Server srv(FixtureWorld());
  Client c(srv.port);
  std::string got = c.ReadUntil(kMenu);
  ASSERT_EQ(got.rfind("Tovik-Server", 0), 0u) << got;
  std::size_t banner_end = got.find("\r\n");
  EXPECT_EQ(got.substr(banner_end),
            "\r\nVelmora\r\n1 - Unix(KOI8-R)(PuTTY)\r\n2 - DOS(telnet windows)\r\n"
            "3 - Windows(JMC, Pelluxa)\r\n" +
                kMenu);
  EXPECT_EQ(c.ReadFor(150), "");  // the question waits for its answer
}

TEST(ServerConnection, MenuAnswers) {
  Server srv(FixtureWorld());
  const std::string& putty = test_support::kPuttyHello;
  const struct {
    std::string line;
    std::string answer;
  } cases[] = {
      {"1", kNameQuestion},
      {"2 dos", KOITOALT(kNameQuestion)},
      {"3", e2e::OnWire("3", kNameQuestion)},
      {"4", kMenu},
      {"я", kMenu},
      {"", kMenu},
      {putty + "1", "You work in PuTTY, Windows XP\r\n" + kNameQuestion},
      {putty + "2", kMenu},
  };
  for (const auto& k : cases) {
    Client c(srv.port);
    c.ReadUntil(kMenu);
    c.SendLine(k.line);
    EXPECT_EQ(c.ReadUntil(k.answer), k.answer) << k.line;
  }
}

TEST(ServerConnection, LineSplitOverTwoReadsAndBackspace) {
  Server srv(FixtureWorld());
  Client c(srv.port);
  c.ReadUntil(kMenu);
  c.Send("x\b");
  EXPECT_EQ(c.ReadUntil(" \b"), " \b");
  c.Send("1");
  EXPECT_EQ(c.ReadFor(150), "");
  c.Send("\r\n");
  EXPECT_EQ(c.ReadUntil(kNameQuestion), kNameQuestion);
}

TEST(ServerConnection, OneWaitingLinePerTick) {
  Server srv(FixtureWorld());
  Client c(srv.port);
  c.ReadUntil(kMenu);
  c.Send("a\r\nb\r\nc\r\n");
  c.ReadUntil(kMenu + kMenu + kMenu, 5000);
  std::string console = srv.Console();
  std::size_t a = console.find("Command: a\n");
  std::size_t b = console.find("Command: b\n");
  std::size_t cc = console.find("Command: c\n");
  ASSERT_TRUE(a != std::string::npos && b != std::string::npos && cc != std::string::npos)
      << console;
  // Each waiting line is taken by a tick, and every tick shows its dot first.
  EXPECT_NE(console.substr(a, b - a).find('.'), std::string::npos);
  EXPECT_NE(console.substr(b, cc - b).find('.'), std::string::npos);
}

// Clients that send their menu answer and the lines after it in one packet,
// the way a login script or a paste does. What decides whether a client
// speaks telnet is what it sent up to its answer: PuTTY negotiates before it,
// a plain Windows client's "я" before "э" or "ю" typed ahead is two letters.
TEST(ServerConnection, LinesTypedAheadOfTheMenuAnswer) {
  Server srv(FixtureWorld());
  for (const char* name : {"Ксюша", "Борис"}) {
    Client maker(srv.port);
    e2e::CreateCharacter(maker, name, "klient1");
    maker.SendLine("конец");
    ASSERT_TRUE(maker.WaitClosed());
  }
  const std::string naws("\xFF\xFA\x1F\0\x50\0\x18\xFF\xF0", 9);
  // Each waiting line is taken by a tick of its own: a few seconds.
  const int few_ticks_ms = 10000;

  Client putty(srv.port);
  putty.Send(test_support::kPuttyHello + "1\r\n" + naws + "борис\r\n");
  putty.ReadUntil("Введите пароль: ", few_ticks_ms);
  putty.SendLine("klient1");
  putty.ReadUntil(e2e::kPromptEnd);

  Client plain(srv.port);
  plain.Send(KOITOWIN("3\r\nксюша\r\nklient1\r\nсказ яэ, сияющий\r\n"));
  EXPECT_TRUE(e2e::Has(putty.ReadUntil("'.\r\n", few_ticks_ms), "Ксюша произносит 'яэ, сияющий'."));
  plain.Send(KOITOWIN("сказ яю\r\n"));
  EXPECT_TRUE(e2e::Has(putty.ReadUntil("'.\r\n"), "Ксюша произносит 'яю'."));
  // PuTTY's slot still drops a window-size report inside a line.
  putty.Send("сказ при" + naws + "вет\r\n");
  EXPECT_TRUE(e2e::Has(plain.ReadUntil(e2e::OnWire("3", "'.\r\n"), few_ticks_ms),
                       e2e::OnWire("3", "Борис произносит 'привет'.")));
}

TEST(ServerConnection, SixtyFirstConnectionIsRefused) {
  Server srv(FixtureWorld());
  std::vector<std::unique_ptr<Client>> clients;
  for (int i = 0; i < 60; ++i) {
    clients.push_back(std::make_unique<Client>(srv.port));
    clients.back()->ReadUntil(kMenu);
  }
  Client extra(srv.port);
  EXPECT_TRUE(extra.WaitClosed(3000));
  EXPECT_EQ(extra.received, kNoRoom);
  EXPECT_NE(srv.Log().find(kNoRoom), std::string::npos);
  // A slot that frees up takes the next connection.
  clients[7]->Close();
  usleep(200000);
  Client again(srv.port);
  EXPECT_EQ(again.ReadUntil(kMenu).substr(0, 12), "Tovik-Server");
}

TEST(ServerConnection, FloodWithoutLineEndIsCut) {
  Server srv(FixtureWorld());
  Client c(srv.port);
  c.ReadUntil(kMenu);
  c.Send(std::string(2 * 1024 * 1024, 'a'));
  c.Send("\r\n");
  EXPECT_EQ(c.ReadUntil(kMenu, 10000), kMenu);
  EXPECT_NE(srv.Log().find("Command: " + std::string(4096, 'a') + "\n"), std::string::npos);
  EXPECT_EQ(srv.Log().find(std::string(4097, 'a')), std::string::npos);
  c.SendLine("1");
  EXPECT_EQ(c.ReadUntil(kNameQuestion), kNameQuestion);
}

TEST(ServerConnection, ClientThatNeverReadsBlocksNobody) {
  Server srv(FixtureWorld());
  // The silent client pours lines in and never reads an answer.
  Client silent(srv.port);
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += "\r\n";
  for (int round = 0; round < 40; ++round)
    send(silent.fd, lines.data(), lines.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  for (int i = 0; i < 5; ++i) {
    Client c(srv.port, 2000);
    c.ReadUntil(kMenu);
    c.SendLine("1");
    EXPECT_EQ(c.ReadUntil(kNameQuestion), kNameQuestion);
  }
  EXPECT_TRUE(srv.Running());
}

TEST(ServerConnection, ResetMidOutputEndsOnlyThatConnection) {
  Server srv(FixtureWorld());
  Client victim(srv.port);
  victim.ReadUntil(kMenu);
  std::string lines;
  for (int i = 0; i < 200; ++i) lines += "x\r\n";
  victim.Send(lines);
  linger hard{1, 0};
  setsockopt(victim.fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  victim.Close();
  usleep(300000);
  Client c(srv.port);
  c.ReadUntil(kMenu);
  c.SendLine("1");
  EXPECT_EQ(c.ReadUntil(kNameQuestion), kNameQuestion);
  EXPECT_TRUE(srv.Running());
  // The reset connection's slot was freed and taken again.
  std::string log = srv.Log();
  std::size_t last = log.rfind("Connection accepted:   FD=");
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(log.substr(log.find(';', last), 9), "; Slot=0\n");
}

// The square holds a heap of junk whose lines alone pass the 1 MiB output limit.
const std::string kJunkLine = "    " + std::string(1000, 'x') + "\r\n";

e2e::Files WorldWithAHeapOfJunk() {
  e2e::Files files = FixtureWorld();
  std::string& town = files["database/areas/town.are"];
  town.insert(town.find("#MOB 1\n"),
              "#OBJ 9\nname_1 Хлам\nname_2 Хлама\nname_3 Хламу\nname_4 Хлам\nname_5 Хламом\n"
              "name_6 Хламе\nname_room " +
                  std::string(1000, 'x') + "\ndop_names хлам\nves 1\nsize 1\nbreak;\n\n");
  const std::string square_objects = "obj 3;\nobj 1;\nobj 2;\n";
  std::string heap;
  for (int i = 0; i < 1100; ++i) heap += "obj 9;\n";
  town.insert(town.find(square_objects) + square_objects.size(), heap);
  return files;
}

// A reply past the limit loses whole lines from the cut on, says so, and
// still ends with the prompt; the connection stays.
void ExpectCutView(const std::string& reply, const char* when) {
  const std::string end =
      "*** Слишком много текста: часть вывода пропущена. ***\r\n\r\n<50/50hp 30/30mana 80/80mv>\r\n";
  const std::size_t from = reply.rfind("Площадь\r\n");
  ASSERT_NE(from, std::string::npos) << when;
  const std::string view = reply.substr(from);
  ASSERT_GT(view.size(), end.size() + kJunkLine.size()) << when;
  EXPECT_EQ(view.substr(view.size() - end.size()), end) << when;
  EXPECT_EQ(view.substr(view.size() - end.size() - kJunkLine.size(), kJunkLine.size()), kJunkLine)
      << when;
  EXPECT_LE(view.size() - end.size(), 1048576u) << when;
  EXPECT_FALSE(e2e::Has(view, "Стражник")) << when;  // the guard stands after the heap
}

TEST(ServerConnection, ViewPastTheOutputLimitIsCutAndTheConnectionStays) {
  Server srv(WorldWithAHeapOfJunk());
  Client c(srv.port);
  ExpectCutView(e2e::CreateCharacter(c, "Антон", "secret1"), "entering after creation");
  ExpectCutView(e2e::Do(c, "смотреть"), "looking");
  ExpectCutView(e2e::Do(c, "смотреть"), "looking again");
  c.SendLine("конец");
  EXPECT_TRUE(c.WaitClosed());
  Client again(srv.port);
  ExpectCutView(e2e::Login(again, "Антон", "secret1"), "entering at login");
  EXPECT_EQ(e2e::Do(again, "сказ тут"),
            "Ты произносишь 'тут'\r\n\r\n<50/50hp 30/30mana 80/80mv>\r\n");
}

TEST(ServerConnection, LeavingPlayerIsAnnounced) {
  Server srv(FixtureWorld());
  Client a(srv.port), b(srv.port);
  e2e::CreateCharacter(a, "Первый", "secret1");
  e2e::CreateCharacter(b, "Второй", "secret2");
  b.SendLine("конец");  // needs the command interpreter's quit command
  EXPECT_TRUE(b.WaitClosed(3000));
  EXPECT_NE(a.ReadUntil("покидает этот мир.\r\n").find("# Второй покидает этот мир."),
            std::string::npos);
  b.Close();
  // A player who simply drops the line is announced as well.
  Client c(srv.port);
  e2e::CreateCharacter(c, "Третий", "secret3");
  c.Close();
  EXPECT_NE(a.ReadUntil("покидает этот мир.\r\n").find("# Третий покидает этот мир."),
            std::string::npos);
  EXPECT_EQ(srv.Log().find("secret"), std::string::npos);
}

}  // namespace
