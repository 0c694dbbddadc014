#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>
#include <string>

#include "foundation/codepage.h"

namespace {

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

// One byte through glibc iconv; "" when iconv has no conversion for it.
std::string Iconv(const char* to, const char* from, unsigned char byte) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return "";
  char in[1] = {static_cast<char>(byte)};
  char out[8];
  char* pin = in;
  char* pout = out;
  size_t in_left = 1, out_left = sizeof out;
  size_t rc = iconv(cd, &pin, &in_left, &pout, &out_left);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) return "";
  return std::string(out, pout);
}

// The 64 letters (KOI8-R bytes 0xC0..0xFF) and Ё, ё (KOI8-R 0xB3, 0xA3;
// Windows-1251 0xA8, 0xB8; CP866 0xF0, 0xF1), which convert like the others.
bool KoiLetter(int b) { return b >= 0xC0 || b == 0xB3 || b == 0xA3; }
bool WinLetter(int b) { return b >= 0xC0 || b == 0xA8 || b == 0xB8; }
bool AltLetter(int b) {
  return (b >= 0x80 && b <= 0xAF) || (b >= 0xE0 && b <= 0xEF) || b == 0xF0 || b == 0xF1;
}

TEST(CodePages, LettersMatchIconvOtherBytesPass) {
  for (int b = 0; b < 256; ++b) {
    const std::string in = Byte(b);
    if (KoiLetter(b)) {
      EXPECT_EQ(KOITOWIN(in), Iconv("CP1251", "KOI8-R", b)) << "KOI8-R byte " << b;
      EXPECT_EQ(KOITOALT(in), Iconv("CP866", "KOI8-R", b)) << "KOI8-R byte " << b;
    } else {
      EXPECT_EQ(KOITOWIN(in), in) << "byte " << b;
      EXPECT_EQ(KOITOALT(in), in) << "byte " << b;
    }
    if (WinLetter(b))
      EXPECT_EQ(WINTOKOI(in), Iconv("KOI8-R", "CP1251", b)) << "Windows byte " << b;
    else
      EXPECT_EQ(WINTOKOI(in), in) << "byte " << b;
    if (AltLetter(b))
      EXPECT_EQ(ALTTOKOI(in), Iconv("KOI8-R", "CP866", b)) << "CP866 byte " << b;
    else
      EXPECT_EQ(ALTTOKOI(in), in) << "byte " << b;
  }
}

TEST(CodePages, RoundTripsOverAllBytes) {
  // Bytes that are no letter pass unchanged, so a byte that is no letter in
  // one code page but stands where the other has a letter (a KOI8-R
  // box-drawing byte on a CP866 letter or on Windows-1251 Ё, ё; Windows-1251
  // і, ј on KOI8-R Ё, ё) cannot come back; every other byte does.
  for (int b = 0; b < 256; ++b) {
    if (KoiLetter(b) || !WinLetter(b)) {
      EXPECT_EQ(WINTOKOI(KOITOWIN(Byte(b))), Byte(b)) << b;
    }
    if (WinLetter(b) || !KoiLetter(b)) {
      EXPECT_EQ(KOITOWIN(WINTOKOI(Byte(b))), Byte(b)) << b;
    }
    if (KoiLetter(b) || !AltLetter(b)) {
      EXPECT_EQ(ALTTOKOI(KOITOALT(Byte(b))), Byte(b)) << b;
    }
    if (AltLetter(b) || !KoiLetter(b)) {
      EXPECT_EQ(KOITOALT(ALTTOKOI(Byte(b))), Byte(b)) << b;
    }
  }
}

TEST(CodePages, PrivetAndYo) {
  const std::string privet = "Привет";
  EXPECT_EQ(privet, "\xF0\xD2\xC9\xD7\xC5\xD4");
  EXPECT_EQ(KOITOWIN(privet), "\xCF\xF0\xE8\xE2\xE5\xF2");
  EXPECT_EQ(KOITOALT(privet), "\x8F\xE0\xA8\xA2\xA5\xE2");
  EXPECT_EQ(WINTOKOI("\xCF\xF0\xE8\xE2\xE5\xF2"), privet);
  EXPECT_EQ(ALTTOKOI("\x8F\xE0\xA8\xA2\xA5\xE2"), privet);
  // Ё and ё convert like the other letters.
  EXPECT_EQ(std::string("Ёё"), "\xB3\xA3");
  EXPECT_EQ(KOITOWIN("Ёё"), "\xA8\xB8");
  EXPECT_EQ(KOITOALT("Ёё"), "\xF0\xF1");
  EXPECT_EQ(WINTOKOI("\xA8\xB8"), "Ёё");
  EXPECT_EQ(ALTTOKOI("\xF0\xF1"), "Ёё");
  EXPECT_EQ(KOITOWIN("abc 123\r\n\x1b"), "abc 123\r\n\x1b");
}

TEST(CodePages, InputBeforeAndSinceYoIsConverted) {
  const struct {
    int codepage;
    std::string in, now, old;
  } cases[] = {
      // CP866 Ё, ё used to arrive as their own bytes: KOI8-R П, Я.
      {CODEPAGE_ALT, "\x8F\xF1\xE2\xE0\xF0", "ПётрЁ",
       "П"
       "\xF1"
       "тр"
       "\xF0"},
      {CODEPAGE_WIN, "\xCF\xB8\xF2\xF0\xA8", "ПётрЁ",
       "П"
       "\xB8"
       "тр"
       "\xA8"},
      {CODEPAGE_KOI, "ПётрЁ", "ПётрЁ", "ПётрЁ"},
      {CODEPAGE_NONE, "\xF1\xB8", "\xF1\xB8", "\xF1\xB8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InputToKoi(c.codepage, c.in), c.now) << c.codepage;
    EXPECT_EQ(OldInputToKoi(c.codepage, c.in), c.old) << c.codepage;
  }
}

// The colour passes exactly as they are described: in each pass the first
// occurrence of each code, in table order, is replaced; passes repeat until
// one replaces nothing.
std::string ReferenceColor(std::string text, bool strip) {
  static const char letters[] = "RrYyGgBbWwCDMmc";
  static const char* const seqs[] = {
      "\x1b[1;31;40m", "\x1b[0;31;40m", "\x1b[1;33;40m", "\x1b[0;33;40m", "\x1b[1;32;40m",
      "\x1b[0;32;40m", "\x1b[1;34;40m", "\x1b[0;34;40m", "\x1b[1;37;40m", "\x1b[0;37;40m",
      "\x1b[1;36;40m", "\x1b[1;30;40m", "\x1b[1;35;40m", "\x1b[0;35;40m", "\x1b[0;36;40m",
  };
  bool changed = true;
  while (changed) {
    changed = false;
    for (int i = 0; i < 15; ++i) {
      const std::string code = std::string("{") + letters[i];
      size_t pos = text.find(code);
      if (pos == std::string::npos) continue;
      text.replace(pos, 2, strip ? std::string() : std::string("\x1b[0;37;40m") + seqs[i]);
      changed = true;
    }
  }
  return text;
}

const std::string kReset = "\x1b[0;37;40m";
const std::string kRed = kReset + "\x1b[1;31;40m";
const std::string kWhite = kReset + "\x1b[0;37;40m";

TEST(Colors, Examples) {
  EXPECT_EQ(DoColor("{Rаб{w"), kRed + "аб" + kWhite);
  EXPECT_EQ(DoParam("{Rаб{w"), "аб");
  EXPECT_EQ(DoParam("{{RR"), "");
  EXPECT_EQ(DoColor("{{RR"), "{" + kRed + "R");
  EXPECT_EQ(DoColor("{D"), kReset + "\x1b[1;30;40m");
  EXPECT_EQ(kRed.size(), 20u);
  const std::string unchanged[] = {"{", "x{", "{{", "{1", "{x", "{d", "{z", "", "{ R"};
  for (const std::string& t : unchanged) {
    EXPECT_EQ(DoColor(t), t);
    EXPECT_EQ(DoParam(t), t);
  }
  EXPECT_EQ(DoParam("{{{RRR"), "");
  EXPECT_EQ(DoParam("{{{RR"), "{");
  EXPECT_EQ(DoParam("{{wW{c"), "");
}

TEST(Colors, MatchRepeatedPassesOnRandomTexts) {
  std::srand(12345);
  const char alphabet[] = "{{{{RrYwDcMxy1 ";
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    const int len = std::rand() % 16;
    for (int i = 0; i < len; ++i) text += alphabet[std::rand() % (sizeof alphabet - 1)];
    EXPECT_EQ(DoColor(text), ReferenceColor(text, false)) << text;
    EXPECT_EQ(DoParam(text), ReferenceColor(text, true)) << text;
  }
}

}  // namespace
