#include "store/password.h"

#include <crypt.h>
#include <string.h>

#include <cstring>
#include <memory>

#include "foundation/log.h"
#include "foundation/text.h"

namespace {

void LogHashFailure(const char* step) {
  // Never the password itself: only which step failed.
  std::string line = std::string("Password hashing failed: ") + step + "\n";
  TypeString(line, true);
}

bool IsHashChar(unsigned char c) {
  return c == '.' || c == '/' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}

// Compares every byte whatever the first difference, so the time taken says
// nothing about how much of a guess was right.
bool ConstantTimeEqual(const std::string& a, const std::string& b) {
  std::size_t n = a.size() > b.size() ? a.size() : b.size();
  unsigned char diff = a.size() == b.size() ? 0 : 1;
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    diff |= static_cast<unsigned char>(x ^ y);
  }
  return diff == 0;
}

// crypt_data is large; keep it off the stack and wipe it after use.
struct CryptScratch {
  crypt_data data;
  CryptScratch() { std::memset(&data, 0, sizeof data); }
  ~CryptScratch() { explicit_bzero(&data, sizeof data); }
};

// Hashes `clear` with `setting` (a fresh salt or a stored hash); "" on failure.
std::string RunCrypt(const std::string& clear, const char* setting) {
  // A NUL inside the text would silently cut the password short.
  if (clear.find('\0') != std::string::npos) return "";
  auto scratch = std::make_unique<CryptScratch>();
  const char* out = crypt_r(clear.c_str(), setting, &scratch->data);
  if (out == nullptr || out[0] == '*') return "";
  return out;
}

}  // namespace

bool IsPasswordHash(const std::string& stored) {
  // $y$<params>$<salt>$<43 hash characters>
  if (!StartsWith(stored, "$y$")) return false;
  std::size_t params_end = stored.find('$', 3);
  if (params_end == std::string::npos || params_end == 3) return false;
  std::size_t salt_end = stored.find('$', params_end + 1);
  if (salt_end == std::string::npos || salt_end == params_end + 1) return false;
  std::string hash = stored.substr(salt_end + 1);
  if (hash.size() != 43) return false;
  for (std::size_t i = 3; i < stored.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(stored[i]);
    if (c != '$' && !IsHashChar(c)) return false;
  }
  return true;
}

bool HashPassword(const std::string& clear, std::string& hash) {
  hash.clear();
  char setting[CRYPT_GENSALT_OUTPUT_SIZE];
  // No random bytes passed: the library takes them from the system.
  if (crypt_gensalt_rn("$y$", 0, nullptr, 0, setting, sizeof setting) == nullptr) {
    LogHashFailure("salt");
    return false;
  }
  std::string out = RunCrypt(clear, setting);
  if (out.empty() || !IsPasswordHash(out)) {
    LogHashFailure("hash");
    return false;
  }
  hash = out;
  return true;
}

bool PasswordMatches(const std::string& stored, const std::string& typed) {
  if (stored.empty()) return false;
  if (IsPasswordHash(stored)) {
    std::string again = RunCrypt(typed, stored.c_str());
    if (again.empty()) return false;
    return ConstantTimeEqual(again, stored);
  }
  return ConstantTimeEqual(stored, typed);
}

bool CheckPassword(std::string& stored, const std::string& typed) {
  if (!PasswordMatches(stored, typed)) return false;
  if (!IsPasswordHash(stored)) {
    std::string hash;
    // When hashing fails the clear value stays; the writer hashes it again.
    if (HashPassword(typed, hash)) stored = hash;
  }
  return true;
}

bool PasswordForFile(const std::string& stored, std::string& out) {
  if (stored.empty() || IsPasswordHash(stored)) {
    out = stored;
    return true;
  }
  return HashPassword(stored, out);
}
