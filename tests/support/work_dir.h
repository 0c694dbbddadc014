// Test support: scratch folders, and a temporary working directory for the
// code that reads and writes files relative to it. Header-only: the fuzz
// targets and the benchmarks use it without the test library.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

namespace test_support {

// A fresh folder PREFIX_XXXXXX in the temporary directory with the given
// subdirectories; "" when it cannot be made. The caller removes it.
inline std::string MakeTempDir(const char* prefix,
                               std::initializer_list<const char*> subdirs = {}) {
  std::error_code error;
  std::string pattern =
      (std::filesystem::temp_directory_path(error) / (std::string(prefix) + "_XXXXXX")).string();
  if (error || mkdtemp(pattern.data()) == nullptr) return "";
  for (const char* sub : subdirs) std::filesystem::create_directories(pattern + "/" + sub, error);
  return pattern;
}

// A scratch folder removed with everything in it when the holder ends.
struct ScratchDir {
  std::string path;

  explicit ScratchDir(const char* prefix, std::initializer_list<const char*> subdirs = {})
      : path(MakeTempDir(prefix, subdirs)) {}
  ~ScratchDir() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

// A scratch folder made the working directory, with the given
// subdirectories; Leave() (or the end of the holder) returns to the old one
// and removes it.
struct WorkDir {
  std::string dir;
  std::filesystem::path old;

  WorkDir() = default;
  ~WorkDir() { Leave(); }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  bool Enter(const char* prefix, std::initializer_list<const char*> subdirs) {
    dir = MakeTempDir(prefix, subdirs);
    if (dir.empty()) return false;
    old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    return true;
  }
  void Leave() {
    if (dir.empty()) return;
    std::filesystem::current_path(old);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    dir.clear();
  }
};

}  // namespace test_support
