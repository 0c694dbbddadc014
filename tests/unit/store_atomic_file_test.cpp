/*
 * Checks WriteFileAtomic and WriteFilesAtomic. Contents land with the requested mode, and nothing
 * is left at TempPathFor's path afterwards. If the temporary cannot be made, the old file keeps
 * its text, and a symlink planted at the temporary is not written through. The global hook
 * atomic_file_before_rename is called with each path before its rename. A forked child uses it to
 * die at that moment, and a lambda uses it to record the rename order. For a pair, a failure on
 * the second temporary changes neither file, and a kill before the first rename leaves both old
 * files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "store/atomic_file.h"
#include "support/read_file.h"
#include "support/work_dir.h"

namespace {

using test_support::ReadFile;
using test_support::ScratchDir;

// Uses lstat, so a symlink at path counts as existing even when its target does not.
bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Writes data in binary mode, replacing any earlier content.
void Put(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}

}  // namespace

TEST(StoreAtomicFile, WritesWithTheCallersModeAndLeavesNoTemporary) {
  ScratchDir dir("velmora_atomic");
  std::string file = dir / "ivan";
  // The umask is set to 0 so the resulting bits show exactly the 0600 passed in, not the process
  // mask; the old mask is restored right after.
  mode_t old = umask(0);
  ASSERT_TRUE(WriteFileAtomic(file, "one\n", 0600));
  umask(old);
  EXPECT_EQ(ReadFile(file), "one\n");
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_FALSE(Exists(TempPathFor(file)));

  // A later write with another mode still replaces the content.
  ASSERT_TRUE(WriteFileAtomic(file, "two\n", 0644));
  EXPECT_EQ(ReadFile(file), "two\n");
}

TEST(StoreAtomicFile, FailureKeepsTheOldFile) {
  ScratchDir dir("velmora_atomic");
  std::string file = dir / "ivan";
  Put(file, "old\n");
  // Something that cannot be removed blocks the temporary.
  ASSERT_EQ(mkdir(TempPathFor(file).c_str(), 0700), 0);
  // The subdirectory makes the planted directory non-empty.
  mkdir((TempPathFor(file) + "/x").c_str(), 0700);
  EXPECT_FALSE(WriteFileAtomic(file, "new\n", 0600));
  EXPECT_EQ(ReadFile(file), "old\n");

  // A target whose folder does not exist also returns false.
  EXPECT_FALSE(WriteFileAtomic(dir / "no_such_folder/ivan", "new\n", 0600));
}

TEST(StoreAtomicFile, PlantedLinkAtTheTemporaryIsNotFollowed) {
  ScratchDir dir("velmora_atomic");
  std::string file = dir / "ivan";
  std::string victim = dir / "victim";
  Put(victim, "keep\n");
  // The temporary's path is a link to victim. After the write, victim must keep its text and the
  // target must hold the new data.
  ASSERT_EQ(symlink(victim.c_str(), TempPathFor(file).c_str()), 0);
  ASSERT_TRUE(WriteFileAtomic(file, "new\n", 0600));
  EXPECT_EQ(ReadFile(victim), "keep\n");
  EXPECT_EQ(ReadFile(file), "new\n");
}

namespace {
// SIGKILL cannot be caught, so the process ends at the hook with no cleanup of its own.
void KillSelf(const std::string&) { raise(SIGKILL); }

// Runs a writer in a child that dies just before its first rename.
void WriteAndDieBeforeRename(const std::vector<FileContents>& files) {
  // The fork keeps the kill inside the child, and the hook is set only in the child's copy of the
  // global. _exit ends the child without running the test framework's exit path.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    atomic_file_before_rename = KillSelf;
    WriteFilesAtomic(files, 0600);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A signalled status proves the hook ran and the child never reached _exit.
  ASSERT_TRUE(WIFSIGNALED(status));
}
}  // namespace

TEST(StoreAtomicFile, KillBetweenWriteAndRenameLeavesTheOldFile) {
  ScratchDir dir("velmora_atomic");
  std::string file = dir / "ivan";
  Put(file, "old\n");
  WriteAndDieBeforeRename({{file, "new\n"}});
  EXPECT_EQ(ReadFile(file), "old\n");
  // The next save starts the temporary afresh.
  Put(TempPathFor(file), "half");
  ASSERT_TRUE(WriteFileAtomic(file, "newer\n", 0600));
  EXPECT_EQ(ReadFile(file), "newer\n");
  EXPECT_FALSE(Exists(TempPathFor(file)));
}

TEST(StoreAtomicFile, PairIsRenamedInOrderOnlyWhenBothWereWritten) {
  ScratchDir dir("velmora_atomic");
  std::string objs = dir / "objs_ivan", player = dir / "player_ivan";
  Put(objs, "old objs\n");
  Put(player, "old player\n");

  // The second temporary cannot be written: neither file changes.
  ASSERT_EQ(mkdir(TempPathFor(player).c_str(), 0700), 0);
  mkdir((TempPathFor(player) + "/x").c_str(), 0700);
  EXPECT_FALSE(WriteFilesAtomic({{objs, "new objs\n"}, {player, "new player\n"}}, 0600));
  EXPECT_EQ(ReadFile(objs), "old objs\n");
  EXPECT_EQ(ReadFile(player), "old player\n");
  // The first temporary, already written, is gone after the second one fails.
  EXPECT_FALSE(Exists(TempPathFor(objs)));
  // Removes the blocking tree so the later writes can use that temporary path.
  std::system(("rm -rf '" + TempPathFor(player) + "'").c_str());

  // A kill at the first rename leaves both old files.
  WriteAndDieBeforeRename({{objs, "new objs\n"}, {player, "new player\n"}});
  EXPECT_EQ(ReadFile(objs), "old objs\n");
  EXPECT_EQ(ReadFile(player), "old player\n");

  // Static so the lambda can record paths without capturing anything.
  static std::vector<std::string> order;
  order.clear();
  atomic_file_before_rename = [](const std::string& p) { order.push_back(p); };
  EXPECT_TRUE(WriteFilesAtomic({{objs, "new objs\n"}, {player, "new player\n"}}, 0600));
  // Clears the hook so later cases run without it.
  atomic_file_before_rename = nullptr;
  // Renames follow the list order, the objs file first and then the player file.
  EXPECT_EQ(order, (std::vector<std::string>{objs, player}));
  EXPECT_EQ(ReadFile(objs), "new objs\n");
  EXPECT_EQ(ReadFile(player), "new player\n");
}
