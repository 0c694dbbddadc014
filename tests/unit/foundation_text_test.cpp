/*
 * Checks the text helpers, which work byte by byte on KOI8-R text: blank trimming, case mapping,
 * the file key made from a player's name, number formatting, name checks and file paths built from
 * keys. The byte-wide tests run all 256 values through a helper and compare each result with a
 * rule written out as arithmetic in the test. The FilePaths tests tie name checking to path
 * building: a name that passes TestNameSymbols must give a key that TestFileKey accepts, and a
 * refused key gives an empty path.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/text.h"

namespace {

// Wraps a byte value into a one-character string, so bytes above 0x7F can be built without writing
// them as literals.
std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

struct Case {
  std::string in;
  std::string out;
};

// Only the space counts as a blank: runs of spaces become one space and both ends are trimmed,
// while tabs stay as they are.
TEST(DeleteProbels, NormalisesBlanks) {
  const Case cases[] = {
      {"   смотреть    на   меч   ", "смотреть на меч"},
      {"", ""},
      {"     ", ""},
      {" ", ""},
      {"a", "a"},
      {"a ", "a"},
      {"a\tb  c", "a\tb c"},  // a tab is no blank: it stays joined to its words
      {"x \t y", "x \t y"},
      {"  один", "один"},
  };
  for (const Case& c : cases) EXPECT_EQ(DeleteProbels(c.in), c.out) << "[" << c.in << "]";
}

TEST(DeleteNachProbels, StripsOnlyLeadingBlanks) {
  // Only leading spaces go, so the trailing space and a leading tab are kept.
  EXPECT_EQ(DeleteNachProbels("  меч "), "меч ");
  EXPECT_EQ(DeleteNachProbels(""), "");
  EXPECT_EQ(DeleteNachProbels("   "), "");
  EXPECT_EQ(DeleteNachProbels("\tx"), "\tx");
}

TEST(LittleLetter, MapsEveryByte) {
  for (int b = 0; b < 256; ++b) {
    int want = b;
    // Bytes 0xE0 to 0xFF move down by 0x20 and A to Z become a to z; all other bytes stay, so Ё at
    // 0xB3 is unchanged.
    if (b >= 0xE0) want = b - 0x20;
    if (b >= 'A' && b <= 'Z') want = b - 'A' + 'a';
    EXPECT_EQ(LittleLetter(Byte(b)), Byte(want)) << "byte " << b;
  }
  EXPECT_EQ(LittleLetter("МЕЧ"), "меч");
  EXPECT_EQ(LittleLetter("Sword"), "sword");
  EXPECT_EQ(LittleLetter("Ё"), "Ё");
}

TEST(LittleLetterBigOne, CapitalisesFirstByteOnly) {
  for (int b = 0; b < 256; ++b) {
    int want = b;
    // The first byte is raised the other way: 0xC0 to 0xDF go up by 0x20 and a to z become A to Z.
    // For example "1АБ" keeps the digit and makes the rest small, giving "1аб".
    if (b >= 0xC0 && b <= 0xDF) want = b + 0x20;
    if (b >= 'a' && b <= 'z') want = b - 'a' + 'A';
    EXPECT_EQ(LittleLetterBigOne(Byte(b)), Byte(want)) << "byte " << b;
    // Every later byte is made small exactly as LittleLetter does.
    EXPECT_EQ(LittleLetterBigOne("1" + Byte(b)), "1" + LittleLetter(Byte(b))) << "byte " << b;
  }
  const Case cases[] = {
      {"мЕЧ", "Меч"}, {"ы", "Ы"},     {"ъ", "Ъ"},     {"1АБ", "1аб"},
      {"", ""},       {"все", "Все"}, {"ВСЕ", "Все"},
  };
  for (const Case& c : cases) EXPECT_EQ(LittleLetterBigOne(c.in), c.out);
}

// The key is the name made small and spelled in Latin letters. Some letters become a letter and a
// digit: ь gives "m1" in "Цезарь" → "cezarm1", and ы gives "i2". The comments below mark the pairs
// that keep a KOI8-R byte.
TEST(HashNamePlayer, FileKeys) {
  const Case cases[] = {
      {"Иван", "ivan"},
      {"Чужой", "chujoy"},
      {"Щука", "shyauka"},
      {"Подъезд", "podt1ezd"},
      {"Юля", "yulya"},
      {"Майя", "may" + Byte(0xD1)},        // the я after й stays a KOI8-R byte
      {"Эльф", "e" + Byte(0xCC) + "m1f"},  // the л after э stays
      {"IVAN", "ivan"},
      {"Ёж",
       "\xB3"
       "j"},                     // Ё is no letter: kept as it is
      {"Й", "y"},                // nothing follows й
      {"Эй", "e" + Byte(0xCA)},  // й right after э is kept as it is
      {"Быстрый", "bi2stri2y"},
      {"Цезарь", "cezarm1"},
  };
  for (const Case& c : cases) EXPECT_EQ(HashNamePlayer(c.in), c.out) << c.out;
}

TEST(Numbers, ItosGetKolSerebroToGold) {
  EXPECT_EQ(itos(-42), "-42");
  EXPECT_EQ(itos(0), "0");
  EXPECT_EQ(itos(2147483647), "2147483647");
  // INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit in an int.
  EXPECT_EQ(itos(-2147483647LL - 1), "-2147483648");
  // -1 gives the unlimited text, and any other count is padded with a tab and spaces before "] ".
  EXPECT_EQ(GetKol(-1), "Не огранич.] ");
  EXPECT_EQ(GetKol(0), "0\t   ] ");
  EXPECT_EQ(GetKol(15), "15\t   ] ");
  // The amount is split into hundreds and a two-digit remainder, with the sign put in front even
  // when the whole part is 0: -5 gives "-0.05". LLONG_MIN checks that the smallest value formats
  // without overflow.
  const std::pair<long long, std::string> gold[] = {
      {0, "0.00"},
      {5, "0.05"},
      {7, "0.07"},
      {50, "0.50"},
      {100, "1.00"},
      {150, "1.50"},
      {12345, "123.45"},
      {-5, "-0.05"},
      {-150, "-1.50"},
      {-12345, "-123.45"},
      {-9223372036854775807LL - 1, "-92233720368547758.08"},
  };
  for (const auto& [amount, text] : gold) EXPECT_EQ(SerebroToGold(amount), text) << amount;
}

TEST(TestNameSymbols, LettersOnly) {
  EXPECT_TRUE(TestNameSymbols("Иван"));
  EXPECT_TRUE(TestNameSymbols("Ivan"));
  EXPECT_TRUE(TestNameSymbols("ИванIvan"));
  const std::string bad[] = {
      "",       "Ив ан", "Ёж", "ёж", "Иван1", "../x", "a/b", "a.b", std::string("a\0b", 3),
      "Иван\r", "-",     "_"};
  for (const std::string& name : bad) EXPECT_FALSE(TestNameSymbols(name)) << name;
  for (int b = 0; b < 256; ++b) {
    // A name byte passes only if it is A to Z, a to z or 0xC0 and above; Ё at 0xB3 and every digit
    // or sign fail.
    const bool letter = b >= 0xC0 || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    EXPECT_EQ(TestNameSymbols(Byte(b)), letter) << "byte " << b;
  }
}

TEST(FilePaths, RefuseUnsafeKeys) {
  EXPECT_EQ(PlayerFilePath("ivan"), "database/players/ivan");
  EXPECT_EQ(ObjFilePath("ivan"), "database/objs/ivan");
  EXPECT_EQ(PlayerFilePath(HashNamePlayer("Эльф")), "database/players/e" + Byte(0xCC) + "m1f");
  // Each key here, such as "", "..", a slash or a zero byte, is refused by TestFileKey, and both
  // path builders then return an empty string.
  const std::string bad[] = {"", "..", ".", "a/b", "/etc/passwd", "x.y", std::string("a\0b", 3)};
  for (const std::string& key : bad) {
    EXPECT_FALSE(TestFileKey(key));
    EXPECT_EQ(PlayerFilePath(key), "");
    EXPECT_EQ(ObjFilePath(key), "");
  }
}

TEST(FilePaths, EveryValidNameGivesASafeKey) {
  // Keys of letter-only names never leave their folder.
  const std::string names[] = {"Иван", "Майя", "Эльф", "Подъезд", "Щука", "Zed", "Эээ", "Йй"};
  for (const std::string& name : names) {
    ASSERT_TRUE(TestNameSymbols(name));
    // For example Эльф gives "e", 0xCC, "m1f": a raw KOI8-R byte inside the key, which TestFileKey
    // still accepts.
    EXPECT_TRUE(TestFileKey(HashNamePlayer(name))) << name;
  }
}

}  // namespace
