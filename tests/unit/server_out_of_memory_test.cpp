// A failed allocation in a step of the loop: the run ends as a failed run
// does, with the game saved. This program replaces operator new, so that a
// test can let the memory run out in the middle of a real step.
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "foundation/clock.h"
#include "foundation/text.h"
#include "server/loop.h"
#include "support/server_fixture.h"

namespace {

enum Memory {
  kMemoryFree,    // every allocation succeeds
  kMemoryFull,    // as under an address-space limit: only what was freed since comes back
  kMemoryBroken,  // nothing succeeds, whatever is freed
};
Memory memory_mode = kMemoryFree;
std::size_t freed_bytes = 0;

void* Allocate(std::size_t size) {
  if (memory_mode == kMemoryBroken || (memory_mode == kMemoryFull && size > freed_bytes))
    return nullptr;
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr && memory_mode == kMemoryFull)
    freed_bytes -= std::min(freed_bytes, malloc_usable_size(block));
  return block;
}

void Release(void* block) {
  if (block == nullptr) return;
  if (memory_mode == kMemoryFull) freed_bytes += malloc_usable_size(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
  void* block = Allocate(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }

namespace {

const char* const kCalendarFile = "database/time_now_world_null.bd";

Memory memory_in_the_step = kMemoryFree;

// The first pass has a line of slot 0 ready and no new second, and the memory
// runs out as the line is handled.
int LineAsMemoryRunsOut(fd_set* readable, fd_set* writable, long long) {
  FD_ZERO(readable);
  FD_ZERO(writable);
  FD_SET(players[0].socket, readable);
  freed_bytes = 0;
  memory_mode = memory_in_the_step;
  return 1;
}

class OutOfMemoryTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    std::filesystem::create_directories("database/players");
    std::filesystem::create_directories("database/objs");
    last_tick_second = 100;
    SetFakeClock(0, 100500);
    Play(0, "Олег");
    players[0].reg = 1;
    ClientSend(0, "кто\r\n");
  }
  void TearDown() override {
    memory_mode = kMemoryFree;
    ClearFakeClock();
    ServerFixture::TearDown();
  }
  // The run with the memory gone in its first step, as `mode` says.
  LoopEnd RunOutOfMemory(Memory mode) {
    memory_in_the_step = mode;
    LoopEnd end = MainLoop(LineAsMemoryRunsOut);
    memory_mode = kMemoryFree;
    return end;
  }
  bool Saved() { return std::filesystem::exists(PlayerFilePath(HashNamePlayer("Олег"))); }
};

TEST_F(OutOfMemoryTest, FailedAllocationSavesTheGameWithTheReserveAndFailsTheRun) {
  EXPECT_EQ(RunOutOfMemory(kMemoryFull), kEndFailed);
  EXPECT_TRUE(Saved());
  EXPECT_TRUE(std::filesystem::exists(kCalendarFile));
  EXPECT_NE(Log().find("Out of memory: saving the game\n"), std::string::npos);
}

TEST_F(OutOfMemoryTest, SaveThatFailsTooStillFailsTheRun) {
  EXPECT_EQ(RunOutOfMemory(kMemoryBroken), kEndFailed);
  EXPECT_FALSE(Saved());
}

}  // namespace
