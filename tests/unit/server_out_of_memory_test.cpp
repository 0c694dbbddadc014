// A failed allocation in a step of the loop: the run ends as a failed run
// does, with the game saved, each character on his own. This program replaces
// operator new, so that a test can let the memory run out in the middle of a
// real step.
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "foundation/clock.h"
#include "foundation/text.h"
#include "server/loop.h"
#include "store/atomic_file.h"
#include "store/player_file.h"
#include "support/count.h"
#include "support/server_fixture.h"
#include "support/world_builder.h"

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
    atomic_file_before_rename = nullptr;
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

  test_support::WorldBuilder world_;
};

TEST_F(OutOfMemoryTest, FailedAllocationSavesTheGameWithTheReserveAndFailsTheRun) {
  EXPECT_EQ(RunOutOfMemory(kMemoryFull), kEndFailed);
  EXPECT_TRUE(Saved());
  EXPECT_TRUE(std::filesystem::exists(kCalendarFile));
  EXPECT_NE(Log().find("Out of memory: saving the game\n"), std::string::npos);
}

// The first of two characters carries more text than the reserve holds, so
// the memory runs out only while he is saved; the second carries a few
// thousand things of the usual size, which the reserve covers.
TEST_F(OutOfMemoryTest, SaveThatRunsOutCostsOnlyItsCharacter) {
  const int kScrollLine = 64 << 10;
  OBJ& scroll = world_.ObjTemplate(1, 1, "Свиток");
  scroll.type = "svitok";
  ListAppend(scroll.desk, scroll.kol_desk, std::string(kScrollLine, 'a'));
  OBJ& helmet = world_.ObjTemplate(1, 2, "Шлем/шлема/шлему/шлем/шлемом/шлеме");
  helmet.type = "шлем";
  helmet.name_room = "Кожаный шлем валяется здесь.";
  helmet.dop_names = "шлем кожаный";
  ListAppend(helmet.desk, helmet.kol_desk,
             std::string("Простой шлем из вареной кожи, потертый и кое-где поцарапанный."));

  const std::string oleg = HashNamePlayer("Олег");
  players[0].hp = 10;
  SavePlayer(0);
  const std::string old_player = test_support::ReadFile(PlayerFilePath(oleg));
  const std::string old_objs = test_support::ReadFile(ObjFilePath(oleg));
  players[0].hp = 20;
  for (std::size_t n = 0; n * kScrollLine <= kMemoryReserve; ++n) world_.GiveObj(0, 1, 1);

  Play(1, "Ира");
  players[1].reg = 1;
  // An older file's clear password: hashing needs far more than the reserve.
  players[1].pass = "секрет";
  const int kHelmets = 3000;
  for (int n = 0; n < kHelmets; ++n) world_.GiveObj(1, 1, 2);

  EXPECT_EQ(RunOutOfMemory(kMemoryFull), kEndFailed);
  EXPECT_EQ(test_support::ReadFile(PlayerFilePath(oleg)), old_player);
  EXPECT_EQ(test_support::ReadFile(ObjFilePath(oleg)), old_objs);
  EXPECT_FALSE(std::filesystem::exists(TempPathFor(PlayerFilePath(oleg))));
  EXPECT_FALSE(std::filesystem::exists(TempPathFor(ObjFilePath(oleg))));
  EXPECT_NE(Log().find("Out of memory: Олег not saved\n"), std::string::npos);

  const std::string ira = HashNamePlayer("Ира");
  EXPECT_EQ(test_support::CountOf(test_support::ReadFile(ObjFilePath(ira)), "#OBJ "),
            std::size_t{kHelmets});
  EXPECT_NE(test_support::ReadFile(PlayerFilePath(ira)).find("\npass секрет\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(kCalendarFile));
  EXPECT_EQ(Log().find("Ира not saved"), std::string::npos);
}

// Only the names of a save's files are allocated before they are touched:
// the memory gone at the first rename leaves the new pair whole.
TEST_F(OutOfMemoryTest, RenamesOfASaveNeedNoMemory) {
  const std::string oleg = HashNamePlayer("Олег");
  players[0].hp = 20;
  atomic_file_before_rename = [](const std::string&) { memory_mode = kMemoryBroken; };
  EXPECT_NO_THROW(SavePlayer(0));
  atomic_file_before_rename = nullptr;
  memory_mode = kMemoryFree;
  EXPECT_NE(test_support::ReadFile(PlayerFilePath(oleg)).find("\nhp 20\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(ObjFilePath(oleg)));
  EXPECT_FALSE(std::filesystem::exists(TempPathFor(PlayerFilePath(oleg))));
}

TEST_F(OutOfMemoryTest, SaveThatFailsTooStillFailsTheRun) {
  EXPECT_EQ(RunOutOfMemory(kMemoryBroken), kEndFailed);
  EXPECT_FALSE(Saved());
}

}  // namespace
