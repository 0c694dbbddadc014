/*
 * Byte-level helpers for KOI8-R text: case mapping by fixed byte ranges, blank trimming, a
 * transliterated file key for character names, money formatting, path checks for save files and
 * saturating number parsing. Each takes its input by value or view and returns a new value,
 * keeping no state between calls, so the order of calls does not matter.
 */
#include "foundation/text.h"

#include <climits>

bool IsKoiSmall(unsigned char c) { return c >= 0xC0 && c <= 0xDF; }
bool IsKoiCapital(unsigned char c) { return c >= 0xE0; }
bool IsLatinLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

namespace {

unsigned char SmallByte(unsigned char c) {
  // A capital and its small letter lie 0x20 apart, capitals above; bytes outside both letter
  // ranges pass unchanged.
  if (IsKoiCapital(c)) return static_cast<unsigned char>(c - 0x20);
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
  return c;
}

unsigned char CapitalByte(unsigned char c) {
  if (IsKoiSmall(c)) return static_cast<unsigned char>(c + 0x20);
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  return c;
}

// Latin text of each small Cyrillic letter, by its KOI8-R byte. After й and э
// the next byte of the name is kept as it is: stored file names depend on it.
struct Translit {
  const char* letter;
  const char* latin;
};
constexpr Translit kTranslit[] = {
    {"а", "a"},  {"б", "b"}, {"в", "v"},  {"г", "g"},  {"д", "d"},    {"е", "e"},  {"ж", "j"},
    {"з", "z"},  {"и", "i"}, {"й", "y"},  {"к", "k"},  {"л", "l"},    {"м", "m"},  {"н", "n"},
    {"о", "o"},  {"п", "p"}, {"р", "r"},  {"с", "s"},  {"т", "t"},    {"у", "u"},  {"ф", "f"},
    {"х", "h"},  {"ц", "c"}, {"ч", "ch"}, {"ш", "sh"}, {"щ", "shya"}, {"ъ", "t1"}, {"ы", "i2"},
    {"ь", "m1"}, {"э", "e"}, {"ю", "yu"}, {"я", "ya"},
};

const char* LatinOf(unsigned char c) {
  // Linear search on the first byte of each letter literal; a byte that is no small Cyrillic
  // letter gives nullptr, and the caller keeps it raw.
  for (const Translit& t : kTranslit)
    if (static_cast<unsigned char>(t.letter[0]) == c) return t.latin;
  return nullptr;
}

bool KeepsNextByte(unsigned char c) {
  static const unsigned char yot = static_cast<unsigned char>("й"[0]);
  static const unsigned char e_oborot = static_cast<unsigned char>("э"[0]);
  return c == yot || c == e_oborot;
}

}  // namespace

std::string DeleteNachProbels(std::string text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return text.substr(i);
}

std::string DeleteProbels(std::string text) {
  std::string result;
  size_t i = 0;
  const size_t n = text.size();
  // Each pass skips a run of blanks, then copies one word with a single blank before every word
  // but the first: "  a   b " gives "a b".
  while (i < n) {
    while (i < n && text[i] == ' ') ++i;
    if (i == n) break;
    size_t start = i;
    while (i < n && text[i] != ' ') ++i;
    if (!result.empty()) result += ' ';
    result.append(text, start, i - start);
  }
  return result;
}

std::string LittleLetter(std::string text) {
  for (char& ch : text) ch = static_cast<char>(SmallByte(static_cast<unsigned char>(ch)));
  return text;
}

std::string LittleLetterBigOne(std::string text) {
  text = LittleLetter(text);
  if (!text.empty()) text[0] = static_cast<char>(CapitalByte(static_cast<unsigned char>(text[0])));
  return text;
}

std::string HashNamePlayer(std::string name) {
  // LatinOf knows only small letters, so the name is lowered first and both cases give one key;
  // Latin letters and other bytes stay as they are, so "Ivan" gives "ivan".
  const std::string small = LittleLetter(name);
  std::string key;
  for (size_t i = 0; i < small.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(small[i]);
    const char* latin = LatinOf(c);
    if (!latin) {
      key += small[i];
      continue;
    }
    key += latin;
    // The byte after й or э is appended untransliterated and skipped by the loop.
    if (KeepsNextByte(c) && i + 1 < small.size()) {
      ++i;
      key += small[i];
    }
  }
  return key;
}

std::string itos(long long value) { return std::to_string(value); }

std::string GetKol(int stock) {
  // -1 marks unlimited stock and prints a fixed text instead of a count.
  if (stock == -1) return "Не огранич.] ";
  return itos(stock) + "\t   ] ";
}

std::string SerebroToGold(long long amount) {
  // The magnitude in unsigned arithmetic, so that the lowest value has one too.
  unsigned long long magnitude = amount < 0 ? 0ULL - static_cast<unsigned long long>(amount)
                                            : static_cast<unsigned long long>(amount);
  std::string digits = std::to_string(magnitude);
  // Padding to three digits guarantees a whole part: 5 becomes "005" and then "0.05", and -7 gives
  // "-0.07".
  if (digits.size() < 3) digits = std::string(3 - digits.size(), '0') + digits;
  const std::string text =
      digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
  return amount < 0 ? "-" + text : text;
}

bool TestNameSymbols(const std::string& name) {
  if (name.empty()) return false;
  for (char ch : name) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (!(c >= 0xC0 || IsLatinLetter(c))) return false;
  }
  return true;
}

const char* const kPlayerFilesDir = "database/players/";
const char* const kObjFilesDir = "database/objs/";

bool TestFileKey(const std::string& key) {
  if (key.empty()) return false;
  for (char ch : key)
    if (ch == '/' || ch == '.' || ch == '\0') return false;
  return true;
}

namespace {
std::string SaveFilePath(const char* dir, const std::string& key) {
  // An empty path tells the caller that the key was refused; the bare folder is never returned.
  if (!TestFileKey(key)) return "";
  return std::string(dir) + key;
}
}  // namespace

std::string PlayerFilePath(const std::string& key) { return SaveFilePath(kPlayerFilesDir, key); }
std::string ObjFilePath(const std::string& key) { return SaveFilePath(kObjFilesDir, key); }

long long ParseLong(std::string_view text, bool* saturated) {
  if (saturated) *saturated = false;
  // The magnitude is gathered unsigned: that of LLONG_MIN exceeds LLONG_MAX.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  unsigned long long value = 0;
  // A minus sign allows one more than LLONG_MAX, so "-9223372036854775808" reaches the bound
  // exactly and becomes LLONG_MIN below.
  const unsigned long long bound = negative ? static_cast<unsigned long long>(LLONG_MAX) + 1
                                            : static_cast<unsigned long long>(LLONG_MAX);
  bool clipped = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    unsigned digit = static_cast<unsigned>(text[i] - '0');
    // The remaining digits are still walked but no longer change the value.
    if (clipped) continue;
    // value * 10 + digit exceeds bound exactly when value > (bound - digit) / 10, which is tested
    // without overflowing; the value then sticks at bound.
    if (value > (bound - digit) / 10) {
      value = bound;
      clipped = true;
    } else {
      value = value * 10 + digit;
    }
  }
  if (saturated) *saturated = clipped;
  if (!negative) return static_cast<long long>(value);
  // Negating bound as a long long is impossible when it is LLONG_MAX + 1, hence the separate case.
  if (value == bound) return LLONG_MIN;
  return -static_cast<long long>(value);
}

int ParseInt(std::string_view text, bool* saturated) {
  bool wide = false;
  long long value = ParseLong(text, &wide);
  // Saturation is reported when either the 64-bit read or the narrowing to int clipped:
  // "3000000000" gives INT_MAX with saturated set.
  bool clipped = wide || value > INT_MAX || value < INT_MIN;
  if (saturated) *saturated = clipped;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

int ParseIntAt(std::string_view line, std::size_t column, bool* saturated) {
  // A column exactly at the line's end is allowed and reads an empty view, which also gives 0.
  if (column > line.size()) {
    if (saturated) *saturated = false;
    return 0;
  }
  return ParseInt(line.substr(column), saturated);
}

std::string_view TextAt(std::string_view line, std::size_t column) {
  if (column > line.size()) return {};
  return line.substr(column);
}
