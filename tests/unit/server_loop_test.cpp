// Single passes of the main loop, driven with a fake clock and fake readiness.
#include <algorithm>
#include <limits>

#include "foundation/clock.h"
#include "foundation/codepage.h"
#include "foundation/connection_slot.h"
#include "foundation/log.h"
#include "foundation/text.h"
#include "foundation/world.h"
#include "output/messages.h"
#include "server/loop.h"
#include "support/count.h"
#include "support/loopback.h"
#include "support/server_fixture.h"

namespace {

using test_support::CountOf;

// Each test starts with second 100 already ticked, so a pass at second 100 runs no tick and the
// first pass at 101 does. Passes take whole seconds, while MillisToNextTick takes milliseconds.
class LoopTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    last_tick_second = 100;
  }
  void TearDown() override {
    // The fake clock is read by the loop code, so it is cleared before the base fixture tears down
    // and no later test inherits it.
    ClearFakeClock();
    ServerFixture::TearDown();
  }

  // A pass in which the given descriptors are ready for reading.
  void Pass(std::initializer_list<int> readable, long long now) {
    // ServePass takes this set as what select reported, and runs one pass at second now.
    fd_set rd;
    FD_ZERO(&rd);
    for (int fd : readable) FD_SET(fd, &rd);
    ServePass(rd, now);
  }
  void TimeoutPass(long long now) {
    // An empty set is what a select time-out leaves: no socket is read, though a tick can still
    // handle lines already waiting in input.
    fd_set none;
    FD_ZERO(&none);
    ServePass(none, now);
  }

  int Listen() {
    // Port 0 lets the kernel pick a free port, which getsockname reads back. The socket is
    // non-blocking, so an accept with nobody waiting fails at once instead of holding up the pass.
    server_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in a = test_support::LoopbackAddress(0);
    EXPECT_EQ(bind(server_socket, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    EXPECT_EQ(listen(server_socket, 60), 0);
    socklen_t len = sizeof a;
    getsockname(server_socket, reinterpret_cast<sockaddr*>(&a), &len);
    return ntohs(a.sin_port);
  }

  static int Dial(int port) {
    const int fd = test_support::DialLoopback(port);
    EXPECT_GE(fd, 0);
    return fd;
  }

  static std::string ReadAll(int fd, bool* closed = nullptr) {
    std::string out;
    char buf[4096];
    ssize_t n;
    // At most 200 polls 5 ms apart, so about a second. Reading stops after 4 empty polls once data
    // has come, or at end of stream, which also sets *closed.
    for (int i = 0, quiet = 0; i < 200 && quiet < 4; ++i) {
      n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
      if (n > 0) {
        out.append(buf, n);
        quiet = 0;
        continue;
      }
      // Empty polls count only after the first bytes, so a slow start does not end the read early.
      if (!out.empty()) ++quiet;
      if (n == 0) {
        if (closed) *closed = true;
        break;
      }
      usleep(5000);
    }
    return out;
  }

  // A playing character with reserves and hit points for many game hours,
  // whose hourly vitals send nothing.
  void PlayFed(int slot, const std::string& name) {
    Play(slot, name);
    Player& p = players[slot];
    p.hp = p.hpmax_n = 100;
    p.eat = p.drink = 100000;
  }

  // Two MiB queued for a client that reads nothing: the socket takes what
  // it holds, the queue the rest up to its limit.
  void FillPastTheLimit(int slot) {
    const std::string chunk(256 * 1024, 'x');
    for (int i = 0; i < 8; ++i) {
      SendString(slot, chunk, false);
      FlushOutput(slot);
    }
  }
};

TEST_F(LoopTest, TimeoutInTheTickedSecondRunsNoTick) {
  // Second 100 equals last_tick_second, so nothing runs. Second 101 is new, so one tick runs and
  // 101 becomes the last ticked second.
  TimeoutPass(100);
  EXPECT_EQ(world.sec_count, 0);
  TimeoutPass(101);
  EXPECT_EQ(world.sec_count, 1);
  EXPECT_EQ(last_tick_second, 101);
}

TEST_F(LoopTest, FirstPassTicksAtAnySecond) {
  last_tick_second = std::numeric_limits<long long>::min();  // as the server starts
  // With no tick yet, the wait is 0 and the pass at second 0 ticks. The tick takes the pass, so
  // the line "1" is left unread and the status stays STATUS_CODEPAGE.
  EXPECT_EQ(MillisToNextTick(0), 0);
  Connect(0);
  ClientSend(0, "1\r\n");
  Pass({players[0].socket}, 0);
  EXPECT_EQ(world.sec_count, 1);
  EXPECT_EQ(players[0].status, STATUS_CODEPAGE);
}

TEST_F(LoopTest, SelectWaitsUntilTheNextSecondAfterTheLastTick) {
  struct Case {
    long long now_millis, wait;
  } cases[] = {
      {100000, 1000}, {100250, 750}, {100999, 1},  // the ticked second
      {101000, 0},    {103500, 0},                 // a second without its tick yet
      {99500, 1000},  {5000, 1000},                // never more than a second
  };
  // The last tick is at second 100, so the next is due at 101000 ms: 100250 waits 750 and 100999
  // waits 1. At or past 101000 a tick is owed, so the wait is 0. A clock earlier than 100000 still
  // waits 1000.
  for (const Case& c : cases) EXPECT_EQ(MillisToNextTick(c.now_millis), c.wait) << c.now_millis;
}

// Two players typing at their own steady pace, one line each time.
struct Typist {
  // next is the fake millisecond of this typist's next line, every is its period, and lines counts
  // the lines it has sent.
  int client;
  long long next, every;
  int lines;
};
Typist typists[2];

// select over a fake clock: it waits as long as it is asked unless a line
// arrives first, and returns a millisecond late.
int TypingWait(fd_set* readable, fd_set* writable, long long wait_millis) {
  // The wake is the sooner of the loop's own deadline and the next due line. Each typist due
  // exactly then sends one line and moves next on by its period.
  long long wake = MonotonicMillis() + wait_millis;
  for (const Typist& t : typists) wake = std::min(wake, t.next);
  for (Typist& t : typists)
    if (t.next == wake) {
      send(t.client, "x\r\n", 3, MSG_NOSIGNAL);
      t.next += t.every;
      t.lines++;
    }
  // The clock lands one millisecond past the wake. The zero time-out makes the real select only
  // report what is already readable.
  SetFakeClock(0, wake + 1);
  timeval none{0, 0};
  return select(highsock + 1, readable, writable, nullptr, &none);
}

TEST_F(LoopTest, SteadyTypingLeavesOneTickASecond) {
  world.sec_in_hour = 0;  // no game hour: the counter counts every tick
  typists[0] = {Connect(0), 100700, 2000, 0};
  typists[1] = {Connect(1), 101050, 1700, 0};
  const long long start = 100400, end = start + 120000;
  SetFakeClock(0, start);
  while (MonotonicMillis() < end) ASSERT_TRUE(LoopPass(TypingWait));
  // From 100400 to 220400 ms the second changes 120 times, so 119 to 121 ticks are accepted even
  // with lines arriving throughout.
  const long long seconds = end / 1000 - start / 1000;
  EXPECT_GE(world.sec_count, seconds - 1);
  EXPECT_LE(world.sec_count, seconds + 1);
  // Every line was served, the last ones perhaps still waiting.
  EXPECT_GE(CountOf(Log(), "; Command: "),
            static_cast<std::size_t>(typists[0].lines + typists[1].lines - 2));
}

TEST_F(LoopTest, NewSecondRunsATickAndLeavesReadySocketsForLater) {
  // At second 101 the pass runs the tick and leaves the socket unread, so input stays empty and
  // the status is unchanged. A second pass in the same second has no tick due, so it reads "1" and
  // moves to login.
  Connect(0);
  ClientSend(0, "1\r\n");
  Pass({players[0].socket}, 101);
  EXPECT_EQ(world.sec_count, 1);
  EXPECT_EQ(players[0].input, "");
  EXPECT_EQ(players[0].status, STATUS_CODEPAGE);
  Pass({players[0].socket}, 101);
  EXPECT_EQ(world.sec_count, 1);
  EXPECT_EQ(players[0].status, STATUS_LOGIN);
  EXPECT_EQ(Received(0), "Введите имя или \"создать\" для создания персонажа: ");
}

TEST_F(LoopTest, ClockGoingBackStopsNoPass) {
  // With the last tick at 500, second 499 runs no tick but still reads and handles "2". Only
  // second 501 is new enough to tick.
  last_tick_second = 500;
  Connect(0);
  ClientSend(0, "2\r\n");
  Pass({players[0].socket}, 499);
  EXPECT_EQ(world.sec_count, 0);
  EXPECT_EQ(players[0].codepage, CODEPAGE_ALT);
  TimeoutPass(499);  // a time-out does not tick either
  EXPECT_EQ(world.sec_count, 0);
  TimeoutPass(501);
  EXPECT_EQ(world.sec_count, 1);
}

TEST_F(LoopTest, OneWaitingLinePerSlotPerTick) {
  // The first pass reads every byte but handles one line per slot, and each wrong answer sends the
  // menu again. Slot 0 needs three passes for x, y and z and slot 1 needs two, so five commands
  // are logged.
  Connect(0);
  Connect(1);
  ClientSend(0, "x\r\ny\r\nz\r\n");
  ClientSend(1, "a\r\nb\r\n");
  Pass({players[0].socket, players[1].socket}, 100);
  const std::string menu = "Choose the codeing, please: ";
  EXPECT_EQ(Received(0), menu);
  EXPECT_EQ(players[0].input, "y\r\nz\r\n");
  TimeoutPass(101);
  EXPECT_EQ(Received(0), menu);
  EXPECT_EQ(Received(1), menu + menu);
  EXPECT_EQ(players[0].input, "z\r\n");
  EXPECT_EQ(players[1].input, "");
  TimeoutPass(102);
  EXPECT_EQ(players[0].input, "");
  EXPECT_EQ(CountOf(Log(), "; Command: "), 5u);
}

TEST_F(LoopTest, WaitingCodePageAnswerIsNotAlsoTakenAsAName) {
  // "q" is handled in the first pass and the waiting "1" on the tick at 101. Step 0 and an empty
  // input show the "1" was not also handed to login as a name.
  Connect(0);
  ClientSend(0, "q\r\n1\r\n");
  Pass({players[0].socket}, 100);
  TimeoutPass(101);
  EXPECT_EQ(players[0].status, STATUS_LOGIN);
  EXPECT_EQ(players[0].step, 0);
  EXPECT_EQ(players[0].input, "");
}

TEST_F(LoopTest, RebootCountdownWithAnHourPerSecond) {
  // One second per hour makes each tick an hour. reboot falls 3, 2, 1, 0, and each hour sends its
  // line followed by the prompt.
  world.sec_in_hour = 1;
  world.reboot = 3;
  PlayFed(0, "Олег");
  players[0].promt = ">";
  TimeoutPass(101);
  EXPECT_EQ(world.reboot, 2);
  EXPECT_EQ(Received(0), " * страшный холод пронизывает тело\r\n\r\n>\r\n");
  TimeoutPass(102);
  EXPECT_EQ(Received(0), " * полностью гаснет свет и кажется, что небо начало падать\r\n\r\n>\r\n");
  TimeoutPass(103);
  EXPECT_EQ(world.reboot, 0);
  EXPECT_EQ(Received(0),
            " * океан затапливает мир и небо падает на землю... мир гаснет...\r\n\r\n>\r\n");
}

TEST_F(LoopTest, NoLineIsHandledAfterTheFinalSave) {
  world.sec_in_hour = 1;
  // The tick that brings reboot from 1 to 0 does the final save. The line already in input stays
  // there and is never logged as a command.
  world.reboot = 1;
  Play(0, "Олег");
  players[0].input = "смотреть\r\n";
  TimeoutPass(101);
  EXPECT_EQ(world.reboot, 0);
  EXPECT_EQ(players[0].input, "смотреть\r\n");
  EXPECT_EQ(CountOf(Log(), "; Command: "), 0u);
}

TEST_F(LoopTest, TickOfTheFinalSaveGivesNoLevelAfterIt) {
  std::filesystem::create_directories("database/players");
  std::filesystem::create_directories("database/objs");
  world.sec_in_hour = 1;
  world.reboot = 2;
  PlayFed(0, "Олег");
  Player& p = players[0];
  p.reg = 1;
  p.level = p.level_n = 1;
  p.opit = 0;
  // At 101 the countdown goes from 2 to 1 and the level rises after the hour. At 102 it reaches 0,
  // and neither level nor opit changes after the save.
  TimeoutPass(101);  // an ordinary hour: the level comes after it
  EXPECT_EQ(p.level, 2);
  Received(0);
  p.opit = 0;
  TimeoutPass(102);  // the countdown's end: the save, then nothing
  EXPECT_EQ(world.reboot, 0);
  EXPECT_EQ(p.level, 2);
  EXPECT_EQ(p.opit, 0);
  EXPECT_EQ(Received(0),
            " * океан затапливает мир и небо падает на землю... мир гаснет...\r\n\r\n\r\n");
}

TEST_F(LoopTest, NoLaterSlotsLineIsHandledAfterRebootNow) {
  std::filesystem::create_directories("database/players");
  std::filesystem::create_directories("database/objs");
  Play(0, "Олег");
  players[0].reg = 1;
  players[0].admin = 1;
  Play(1, "Анна");
  players[1].reg = 1;
  // The admin's "reboot now" ends the countdown in this pass. Slot 1's line, read in the same
  // pass, is neither handled nor answered, so one command is logged.
  ClientSend(0, "reboot now\r\n");
  ClientSend(1, "кто\r\n");
  Pass({players[0].socket, players[1].socket}, 100);
  EXPECT_EQ(world.reboot, 0);
  EXPECT_EQ(CountOf(Log(), "; Command: "), 1u);
  EXPECT_EQ(Received(1), "");
}

TEST_F(LoopTest, LongCountdownSpeaksFromTenHoursOn) {
  world.sec_in_hour = 1;
  world.reboot = 12;
  PlayFed(0, "Олег");
  // reboot falls from 12 to 11 in silence. The next hour, down to 10, brings the first message.
  TimeoutPass(101);
  EXPECT_EQ(world.reboot, 11);
  EXPECT_EQ(Received(0), "");
  TimeoutPass(102);
  EXPECT_EQ(Received(0), " * слышится тяжелый вздох\r\n\r\n\r\n");
}

TEST_F(LoopTest, NoHourWithoutPositiveSecondsPerHour) {
  world.sec_in_hour = 0;
  world.reboot = 1;
  // Four ticks are counted, but with sec_in_hour 0 no hour passes, so reboot stays 1.
  for (int s = 101; s < 105; ++s) TimeoutPass(s);
  EXPECT_EQ(world.reboot, 1);
  EXPECT_EQ(world.sec_count, 4);
}

TEST_F(LoopTest, TickCountsDownFightWaitOfRegisteredPlayers) {
  Play(0, "Олег");
  players[0].reg = 1;
  players[0].fight_wait = 2;
  players[0].fight_done = true;
  Play(1, "Анна");
  players[1].fight_wait = 2;
  // Only the registered player's fight_wait falls, and its fight_done is cleared. Анна is not
  // registered and keeps 2.
  TimeoutPass(101);
  EXPECT_EQ(players[0].fight_wait, 1);
  EXPECT_FALSE(players[0].fight_done);
  EXPECT_EQ(players[1].fight_wait, 2);
}

TEST_F(LoopTest, AreaRepopulationCountdown) {
  // ar 1 and number_areas[0] = 77 make area 77 the one listed area. Its repop_timer goes from 2 to
  // 1, and the hour that would bring it to 0 sets it back to REPOP_HOURS.
  ar = 1;
  number_areas[0] = 77;
  areas[77].number = 77;
  areas[77].repop_timer = 2;
  world.sec_in_hour = 1;
  TimeoutPass(101);
  EXPECT_EQ(areas[77].repop_timer, 1);
  TimeoutPass(102);
  EXPECT_EQ(areas[77].repop_timer, REPOP_HOURS);
}

TEST_F(LoopTest, AnswerLeavesOnlyAtTheEndOfTheStep) {
  Connect(0);
  // SendString only queues: the client sees nothing until FinishLoopStep, then both parts, with
  // the line end added by the second call.
  SendString(0, "a", false);
  SendString(0, "b", true);
  char buf[8];
  EXPECT_LT(recv(client_[0], buf, sizeof buf, MSG_DONTWAIT), 0);
  FinishLoopStep();
  EXPECT_EQ(Received(0), "ab\r\n");
}

TEST_F(LoopTest, QuitLeavesAtOnceAndTheLoopClosesTheSocketAfterTheStep) {
  std::filesystem::create_directories("database/players");
  std::filesystem::create_directories("database/objs");
  Play(0, "Олег");
  players[0].reg = 1;
  players[0].sost = "sit";
  Play(1, "Анна");
  players[1].reg = 1;
  ClientSend(0, "конец\r\nсмотреть\r\n");
  // The quit is handled at once: the leave reaches slot 1, the character is saved and taken out of
  // the game. The socket is closed only by FinishLoopStep.
  deal_with_data(0);
  // The leave is announced and saved at once.
  EXPECT_NE(Received(1).find("# Олег покидает этот мир."), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(PlayerFilePath(HashNamePlayer("Олег"))));
  EXPECT_FALSE(TestInGame(0));
  // The socket is the loop's: open until the step ends, and nothing more is
  // handled or queued for the slot meanwhile.
  EXPECT_NE(players[0].socket, 0);
  EXPECT_TRUE(SlotClosing(0));
  // While the slot is closing, new output and a further line are dropped, so one command is still
  // logged.
  SendString(0, "поздно", true);
  handle_line(0);
  EXPECT_EQ(CountOf(Log(), "; Command: "), 1u);
  FinishLoopStep();
  EXPECT_EQ(players[0].socket, 0);
  EXPECT_FALSE(SlotClosing(0));
  EXPECT_EQ(players[0].input, "");
  // What the leave itself queued (standing up) is out before the close.
  bool closed = false;
  EXPECT_EQ(ReadAll(client_[0], &closed), "Ты встаешь.\r\n");
  EXPECT_TRUE(closed);
}

TEST_F(LoopTest, QuitThatWaitedForATickFreesTheSlotBeforeTheNextSlotsLine) {
  Play(0, "Олег");
  Play(1, "Анна");
  players[0].input = "конец\r\n";
  players[1].input = "кто\r\n";
  // The quit waits in input until the tick at 101. Its slot is freed in that tick before slot 1's
  // line is handled, so both lines are logged.
  TimeoutPass(101);
  EXPECT_EQ(players[0].socket, 0);
  EXPECT_TRUE(ClientSeesClose(0));
  EXPECT_EQ(players[1].input, "");
  EXPECT_EQ(CountOf(Log(), "; Command: "), 2u);
}

// Past the queue's limit the client is given a minute on the loop's clock.
TEST_F(LoopTest, ClientThatStopsReadingIsEndedAfterAMinuteAtTheLimit) {
  SetFakeClock(0, 1000);
  Play(2, "Вася");
  Play(3, "Анна");
  FillPastTheLimit(2);
  EXPECT_TRUE(connections[2].output_cut);
  // One millisecond short of kOutputStallMillis at the limit, the slot stays and nobody hears of
  // it. At exactly that much it is closed as a leave.
  SetFakeClock(0, 1000 + kOutputStallMillis - 1);
  FinishLoopStep();
  EXPECT_NE(players[2].socket, 0);
  EXPECT_EQ(Received(3), "");
  SetFakeClock(0, 1000 + kOutputStallMillis);
  FinishLoopStep();
  EXPECT_EQ(players[2].socket, 0);
  EXPECT_EQ(Received(3), "# Вася покидает этот мир.\r\n\r\n\r\n");
  EXPECT_NE(Log().find("Connection closed!\n"), std::string::npos);
  EXPECT_TRUE(ClientSeesClose(2));
}

TEST_F(LoopTest, ClientThatReadsWithinTheMinuteStays) {
  SetFakeClock(0, 1000);
  Play(2, "Вася");
  FillPastTheLimit(2);
  SetFakeClock(0, 1000 + kOutputStallMillis - 1);
  char buf[65536];
  // The client reads within the minute, so even at three stall periods later the slot stays open.
  ASSERT_GT(recv(client_[2], buf, sizeof buf, MSG_DONTWAIT), 0);
  FinishLoopStep();
  SetFakeClock(0, 1000 + 3 * kOutputStallMillis);
  FinishLoopStep();
  EXPECT_NE(players[2].socket, 0);
  std::string got;
  while (OutputPending(2)) got += Received(2);
  // Once all pending output is read, the last line received is kOutputCutLine.
  const std::string cut = std::string(kOutputCutLine) + "\r\n";
  EXPECT_EQ(got.substr(got.size() - cut.size()), cut);
}

TEST_F(LoopTest, ResetPeerEndsTheSlot) {
  Play(2, "Вася");
  // With the client end closed, writing the queued text fails and FinishLoopStep ends the slot.
  close(client_[2]);
  client_[2] = -1;
  SendString(2, "текст", true);
  FinishLoopStep();
  EXPECT_EQ(players[2].socket, 0);
}

TEST_F(LoopTest, FullInputIsLeftOutOfTheReadSet) {
  server_socket = dup(0);
  Connect(0);
  Connect(1);
  // Slot 0 holds one byte over kMaxPendingInput and is left out of the read set, while slot 1, at
  // exactly the limit, is still read. Only slot 1 has queued output, so only it is in the write
  // set.
  players[0].input.assign(kMaxPendingInput + 1, 'a');
  players[1].input.assign(kMaxPendingInput, 'a');
  SendString(1, "x", false);
  build_select_list();
  EXPECT_FALSE(FD_ISSET(players[0].socket, &socks));
  EXPECT_TRUE(FD_ISSET(players[1].socket, &socks));
  EXPECT_TRUE(FD_ISSET(players[1].socket, &write_socks));
  EXPECT_FALSE(FD_ISSET(players[0].socket, &write_socks));
  EXPECT_TRUE(FD_ISSET(server_socket, &socks));
}

TEST_F(LoopTest, AcceptGreetsInTheLowestFreeSlot) {
  int port = Listen();
  // Slot 0 is taken, so the new connection lands in slot 1. It gets the greeting and the code-page
  // menu ending in ": ", and is logged with its descriptor and slot.
  Connect(0);
  int fd = Dial(port);
  // The pause lets the connection reach the listen queue before the pass accepts it.
  usleep(20000);
  Pass({server_socket}, 100);
  EXPECT_NE(players[1].socket, 0);
  std::string got = ReadAll(fd);
  EXPECT_NE(got.find("Tovik-Server"), std::string::npos);
  EXPECT_NE(got.find("\r\nVelmora\r\n1 - Unix(KOI8-R)(PuTTY)\r\n2 - DOS(telnet windows)\r\n"
                     "3 - Windows(JMC, Pelluxa)\r\nChoose the codeing, please: "),
            std::string::npos);
  EXPECT_EQ(got.substr(got.size() - 2), ": ");
  EXPECT_NE(
      Log().find("Connection accepted:   FD=" + std::to_string(players[1].socket) + "; Slot=1\n"),
      std::string::npos);
  close(fd);
}

TEST_F(LoopTest, SixtyFirstConnectionIsRefusedAndClosed) {
  int port = Listen();
  // With all MAX_PLAYERS slots taken, the next caller gets kNoRoomText and is closed, and the
  // refusal is logged.
  for (int s = 0; s < MAX_PLAYERS; ++s) Connect(s);
  int fd = Dial(port);
  usleep(20000);
  Pass({server_socket}, 100);
  bool closed = false;
  EXPECT_EQ(ReadAll(fd, &closed), kNoRoomText);
  EXPECT_TRUE(closed);
  EXPECT_NE(Log().find(kNoRoomText), std::string::npos);
  close(fd);
}

TEST_F(LoopTest, PassingAcceptFailureKeepsTheLoopGoing) {
  Listen();
  // Both accepts fail because nobody is waiting. The loop goes on, server_failed stays false, and
  // "accept" is logged only once.
  Pass({server_socket}, 100);  // ready, but nobody is waiting: EAGAIN
  Pass({server_socket}, 100);
  EXPECT_FALSE(server_failed);
  EXPECT_EQ(CountOf(Log(), "accept"), 1u);
}

}  // namespace
