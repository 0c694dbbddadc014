/*
 * Walks every regular file under the source tree's world/ folder, reads it whole and converts it
 * from UTF-8 to KOI8-R with iconv, keyed by its path relative to that folder; text that iconv
 * cannot convert fails the running test.
 */
#include "support/sample_world.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>

#include "support/read_file.h"

namespace e2e {

namespace {

namespace fs = std::filesystem;

std::string Utf8ToKoi8(const std::string& text) {
  iconv_t cd = iconv_open("KOI8-R", "UTF-8");
  EXPECT_NE(cd, (iconv_t)-1);
  // KOI8-R spends one byte per character and UTF-8 at least one, so the input's length is room
  // enough: "Меч" goes from 6 bytes to 3, and the resize below trims the 3 unused.
  std::string out(text.size(), '\0');
  char* in = const_cast<char*>(text.data());
  size_t in_left = text.size();
  char* to = out.data();
  size_t to_left = out.size();
  EXPECT_NE(iconv(cd, &in, &in_left, &to, &to_left), (size_t)-1) << "not KOI8-R text";
  iconv_close(cd);
  out.resize(out.size() - to_left);
  return out;
}

}  // namespace

std::map<std::string, std::string> SampleWorld() {
  std::map<std::string, std::string> files;
  fs::path root = fs::path(VELMORA_SOURCE_DIR) / "world";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    files[fs::relative(entry.path(), root).string()] =
        Utf8ToKoi8(test_support::ReadFile(entry.path()));
  }
  return files;
}

}  // namespace e2e
