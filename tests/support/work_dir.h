// Test support: a temporary working directory for the code that reads and
// writes files relative to it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace test_support {

// A fresh directory under /tmp made the working directory, with the given
// subdirectories; Leave() returns to the old one and removes it.
struct WorkDir {
  std::string dir;
  std::filesystem::path old;

  bool Enter(const char* prefix, std::initializer_list<const char*> subdirs) {
    std::string pattern = std::string("/tmp/") + prefix + "_XXXXXX";
    if (!mkdtemp(pattern.data())) return false;
    dir = pattern;
    old = std::filesystem::current_path();
    for (const char* sub : subdirs) std::filesystem::create_directories(dir + "/" + sub);
    std::filesystem::current_path(dir);
    return true;
  }
  void Leave() {
    if (dir.empty()) return;
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
    dir.clear();
  }
};

}  // namespace test_support
