#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small pure helpers on KOI8-R text. A blank is the byte 0x20 only; a letter
// is one of the 64 Cyrillic letters 0xC0..0xFF or ASCII A-Z, a-z. Ё and ё are
// not letters here.

bool IsKoiSmall(unsigned char c);     // 0xC0..0xDF
bool IsKoiCapital(unsigned char c);   // 0xE0..0xFF
bool IsLatinLetter(unsigned char c);  // A-Z, a-z

// The text without its leading blanks.
std::string DeleteNachProbels(std::string text);

// Leading and trailing blanks removed, inner runs of blanks made one blank.
std::string DeleteProbels(std::string text);

// Every capital letter (Cyrillic and Latin) made small.
std::string LittleLetter(std::string text);

// The first byte made capital (when it is a small letter), the rest small.
std::string LittleLetterBigOne(std::string text);

// The file key of a character name: lower-cased and transliterated to Latin.
std::string HashNamePlayer(std::string name);

// Decimal text of a number, "-" before a negative one.
std::string itos(long long value);

// The stock column of a goods list.
std::string GetKol(int stock);

// An amount of silver written as gold with two decimals (150 -> "1.50").
std::string SerebroToGold(long long amount);

// A character name: not empty, and made only of the 64 KOI8-R Cyrillic letters
// and A-Z, a-z. Checked before any file is touched by a name.
bool TestNameSymbols(const std::string& name);

// The folders of a character's two save files.
extern const char* const kPlayerFilesDir;  // "database/players/"
extern const char* const kObjFilesDir;     // "database/objs/"

// True for a file key that stays inside its folder: not empty, no "/", "."
// and no NUL byte.
bool TestFileKey(const std::string& key);

// The player file and the object file of a key; "" when TestFileKey refuses it.
// Every file access by a character's name goes through these two.
std::string PlayerFilePath(const std::string& key);
std::string ObjFilePath(const std::string& key);

// Reads a number as the data files write it: leading blanks (0x20) skipped,
// an optional sign, then the digits up to the first other character. No
// digits gives 0. A value beyond the int range saturates at INT_MIN/INT_MAX;
// `saturated`, when given, is set to whether that happened.
int ParseInt(std::string_view text, bool* saturated = nullptr);

// The same in 64 bits, for money and other products.
long long ParseLong(std::string_view text, bool* saturated = nullptr);

// A fixed-column read: the number that starts at `column` of `line`, or 0
// when the line is not that long.
int ParseIntAt(std::string_view line, std::size_t column, bool* saturated = nullptr);

// The rest of `line` from `column`, or "" when the line is not that long.
std::string_view TextAt(std::string_view line, std::size_t column);

// True when `line` begins with `prefix`. Inline: the readers test every line
// against many words, and the first byte turns most of them away at once.
inline bool StartsWith(std::string_view line, std::string_view prefix) {
  if (prefix.empty()) return true;
  return line.size() >= prefix.size() && line[0] == prefix[0] &&
         std::char_traits<char>::compare(line.data(), prefix.data(), prefix.size()) == 0;
}
