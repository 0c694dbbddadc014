// Shared by the fuzz targets: one input read whole from stdin, a scratch
// working folder so that logs and saves never land in the tree, and the
// sample world loaded for the targets that play in it.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>

#include "foundation/player.h"
#include "foundation/world.h"
#include "mechanics/calendar.h"
#include "server/globals.h"
#include "store/world_files.h"
#include "support/work_dir.h"

namespace fuzz {

inline std::string ReadInput() {
  return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

// A fresh folder laid out as the server expects, removed when the run ends
// (kept and named on stderr with VELMORA_FUZZ_KEEP set, to take seeds from).
inline void EnterScratchDir() {
  static std::string dir;
  dir =
      test_support::MakeTempDir("velmora-fuzz", {"data/logs", "database/players", "database/objs"});
  if (dir.empty()) std::abort();
  std::filesystem::current_path(dir);
  if (std::getenv("VELMORA_FUZZ_KEEP")) {
    std::fprintf(stderr, "scratch folder %s\n", dir.c_str());
    return;
  }
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  });
}

// From the one reset, loads the world tree `world_dir` (a KOI8-R tree made by
// make-world.sh), when one is given, as the server's start-up does, then
// moves to a scratch folder.
inline void Prepare(const char* world_dir) {
  ResetServer();
  if (world_dir != nullptr) {
    std::filesystem::current_path(world_dir);
    LoadWorldFiles();
    InitWorld();
  }
  EnterScratchDir();
}

}  // namespace fuzz
