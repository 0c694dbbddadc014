// The output queue behind SendString: its limit, the cut line, the prompt
// let through, and the time a client is given while its queue is full.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "foundation/clock.h"
#include "foundation/codepage.h"
#include "foundation/connection_slot.h"
#include "foundation/player.h"
#include "foundation/send.h"
#include "support/fresh_test.h"

namespace {

const std::string kCut = std::string(kOutputCutLine) + "\r\n";

// A playing slot whose queue is read directly; the socket is never written.
class QueueTest : public test_support::FreshTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds_), 0);
    Open(CODEPAGE_KOI, 0);
  }
  void TearDown() override {
    ClearFakeClock();
    close(fds_[0]);
    close(fds_[1]);
  }
  void Open(int codepage, int color) {
    ResetConnection(0);
    players[0] = Player();
    players[0].socket = fds_[0];
    players[0].status = STATUS_PLAYING;
    players[0].codepage = codepage;
    players[0].color = color;
  }
  // The queue filled with plain bytes up to `size`.
  void Fill(std::size_t size) {
    SendString(0, std::string(size - queue().size(), 'x'), false);
    ASSERT_EQ(queue().size(), size);
  }
  const std::string& queue() { return connections[0].output; }

  int fds_[2] = {-1, -1};
};

TEST_F(QueueTest, TextPastTheLimitIsDroppedWholeAndTheCutLineFollows) {
  const struct {
    const char* what;
    int codepage, color;
    std::string text;
  } cases[] = {
      {"doubled 0xFF", CODEPAGE_KOI, 0, "Ъ"},
      {"я of Windows-1251", CODEPAGE_WIN, 0, "гуляю"},
      {"colour sequences", CODEPAGE_KOI, 1, "{Rкрасный{w"},
  };
  for (const auto& c : cases) {
    Open(c.codepage, c.color);
    SendString(0, c.text, true);
    const std::string wire = queue();
    // It fits to the last byte.
    Open(c.codepage, c.color);
    Fill(kMaxQueuedOutput - wire.size());
    SendString(0, c.text, true);
    EXPECT_EQ(queue().substr(kMaxQueuedOutput - wire.size()), wire) << c.what;
    EXPECT_FALSE(connections[0].output_cut) << c.what;
    // One byte less room drops all of it.
    Open(c.codepage, c.color);
    Fill(kMaxQueuedOutput - wire.size() + 1);
    SendString(0, c.text, true);
    const std::string cut = c.codepage == CODEPAGE_WIN ? KOITOWIN(kCut) : kCut;
    EXPECT_EQ(queue().substr(kMaxQueuedOutput - wire.size() + 1), cut) << c.what;
  }
  // A text larger than the whole queue never enters it.
  Open(CODEPAGE_KOI, 0);
  SendString(0, std::string(kMaxQueuedOutput + 1, 'y'), false);
  EXPECT_EQ(queue(), kCut);
}

TEST_F(QueueTest, NothingButThePromptFollowsTheCutLine) {
  const std::size_t full = kMaxQueuedOutput - 100;
  Fill(full);
  SendString(0, std::string(200, 'a'), true);
  SendString(0, "второе", true);  // it would fit
  SendPrompt(0, "\r\n<50hp>");
  EXPECT_EQ(queue().substr(full), kCut + "\r\n<50hp>\r\n");
  // A further prompt adds nothing while the queue ends with the one let through.
  SendPrompt(0, "\r\n<49hp>");
  EXPECT_EQ(queue().substr(full), kCut + "\r\n<50hp>\r\n");
}

TEST_F(QueueTest, CutLineIsToldOnceUntilTheQueueFallsBelowTheLimit) {
  Fill(kMaxQueuedOutput);
  SendString(0, "первое", true);
  SendPrompt(0, "<50hp>");
  const std::string told = kCut + "<50hp>\r\n";
  EXPECT_EQ(queue().substr(kMaxQueuedOutput), told);
  // Still at the limit after a few bytes: still cut.
  OutputTaken(0, 3);
  SendString(0, "второе", true);
  EXPECT_EQ(queue().substr(kMaxQueuedOutput - 3), told);
  // Below the limit the next drop is told again.
  OutputTaken(0, told.size() - 2);
  EXPECT_EQ(queue().size(), kMaxQueuedOutput - 1);
  SendString(0, "третье", true);
  EXPECT_EQ(queue().substr(kMaxQueuedOutput - 1), kCut);
}

TEST_F(QueueTest, PromptThatEndsAFullReplyIsLetThrough) {
  Fill(kMaxQueuedOutput - 2);
  SendPrompt(0, "\r\n<50hp>");
  EXPECT_EQ(queue().substr(kMaxQueuedOutput - 2), "\r\n<50hp>\r\n");
  EXPECT_FALSE(connections[0].output_cut);
  // The next reply is dropped and told, and its prompt follows the cut line.
  SendString(0, "крик", true);
  SendPrompt(0, "\r\n<49hp>");
  EXPECT_EQ(queue().substr(kMaxQueuedOutput - 2), "\r\n<50hp>\r\n" + kCut + "\r\n<49hp>\r\n");
}

TEST_F(QueueTest, StallIsAMinuteWithoutATakenByteWhileCut) {
  SetFakeClock(0, 1000);
  Fill(kMaxQueuedOutput);
  EXPECT_FALSE(OutputStalled(0));
  SendString(0, "лишнее", true);
  SetFakeClock(0, 1000 + kOutputStallMillis - 1);
  EXPECT_FALSE(OutputStalled(0));
  SetFakeClock(0, 1000 + kOutputStallMillis);
  EXPECT_TRUE(OutputStalled(0));
  // A byte taken while the queue stays at the limit starts the minute again.
  OutputTaken(0, 1);
  SetFakeClock(0, 1000 + 2 * kOutputStallMillis - 1);
  EXPECT_FALSE(OutputStalled(0));
  SetFakeClock(0, 1000 + 2 * kOutputStallMillis);
  EXPECT_TRUE(OutputStalled(0));
  // Below the limit the queue is no longer full, however long it waits.
  OutputTaken(0, kCut.size());
  SetFakeClock(0, 1000 + 10 * kOutputStallMillis);
  EXPECT_FALSE(OutputStalled(0));
}

}  // namespace
