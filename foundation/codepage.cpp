#include "foundation/codepage.h"

#include <cstring>

namespace {

// The 64 letters in Windows-1251 order (А..Я, а..я, no Ё); the compiler writes
// them as KOI8-R bytes, so entry i is the KOI8-R letter of Windows byte 0xC0 + i.
constexpr char kAlphabet[] =
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    "абвгдежзийклмнопрстуфхцчшщъыьэюя";
static_assert(sizeof(kAlphabet) == 65, "the letter table holds 64 single-byte letters");

// Ё and ё, outside the alphabet's order: KOI8-R, Windows-1251 and CP866 bytes.
struct Yo {
  unsigned char koi, win, alt;
};
constexpr Yo YO[] = {{0xB3, 0xA8, 0xF0}, {0xA3, 0xB8, 0xF1}};

struct CodeTables {
  unsigned char koi_to_win[256];
  unsigned char koi_to_alt[256];
  unsigned char win_to_koi[256];
  unsigned char alt_to_koi[256];

  CodeTables() {
    for (int b = 0; b < 256; ++b)
      koi_to_win[b] = koi_to_alt[b] = win_to_koi[b] = alt_to_koi[b] = static_cast<unsigned char>(b);
    for (int i = 0; i < 64; ++i) {
      unsigned char koi = static_cast<unsigned char>(kAlphabet[i]);
      unsigned char win = static_cast<unsigned char>(0xC0 + i);
      unsigned char alt = static_cast<unsigned char>(i < 48 ? 0x80 + i : 0xB0 + i);
      koi_to_win[koi] = win;
      koi_to_alt[koi] = alt;
      win_to_koi[win] = koi;
      alt_to_koi[alt] = koi;
    }
    for (const Yo& yo : YO) {
      koi_to_win[yo.koi] = yo.win;
      koi_to_alt[yo.koi] = yo.alt;
      win_to_koi[yo.win] = yo.koi;
      alt_to_koi[yo.alt] = yo.koi;
    }
  }
};

const CodeTables& Tables() {
  static const CodeTables tables;
  return tables;
}

std::string Convert(std::string text, const unsigned char* table) {
  for (char& ch : text) ch = static_cast<char>(table[static_cast<unsigned char>(ch)]);
  return text;
}

// The colour codes in the order in which they are processed, with their own
// SGR sequence (each is sent after the reset sequence).
struct ColorCode {
  char letter;
  const char* sequence;
};
constexpr ColorCode kColorCodes[] = {
    {'R', "\x1b[1;31;40m"}, {'r', "\x1b[0;31;40m"}, {'Y', "\x1b[1;33;40m"}, {'y', "\x1b[0;33;40m"},
    {'G', "\x1b[1;32;40m"}, {'g', "\x1b[0;32;40m"}, {'B', "\x1b[1;34;40m"}, {'b', "\x1b[0;34;40m"},
    {'W', "\x1b[1;37;40m"}, {'w', "\x1b[0;37;40m"}, {'C', "\x1b[1;36;40m"}, {'D', "\x1b[1;30;40m"},
    {'M', "\x1b[1;35;40m"}, {'m', "\x1b[0;35;40m"}, {'c', "\x1b[0;36;40m"},
};
constexpr const char* kColorReset = "\x1b[0;37;40m";

const char* ColorSequence(unsigned char letter) {
  for (const ColorCode& code : kColorCodes)
    if (static_cast<unsigned char>(code.letter) == letter) return code.sequence;
  return nullptr;
}

}  // namespace

std::string KOITOWIN(std::string text) { return Convert(std::move(text), Tables().koi_to_win); }
std::string KOITOALT(std::string text) { return Convert(std::move(text), Tables().koi_to_alt); }
std::string WINTOKOI(std::string text) { return Convert(std::move(text), Tables().win_to_koi); }
std::string ALTTOKOI(std::string text) { return Convert(std::move(text), Tables().alt_to_koi); }

std::string InputToKoi(int codepage, std::string text) {
  if (codepage == CODEPAGE_ALT) return ALTTOKOI(std::move(text));
  if (codepage == CODEPAGE_WIN) return WINTOKOI(std::move(text));
  return text;
}

std::string OldInputToKoi(int codepage, std::string text) {
  const unsigned char* table = codepage == CODEPAGE_ALT   ? Tables().alt_to_koi
                               : codepage == CODEPAGE_WIN ? Tables().win_to_koi
                                                          : nullptr;
  if (!table) return text;
  for (char& ch : text) {
    unsigned char to = table[static_cast<unsigned char>(ch)];
    if (to != YO[0].koi && to != YO[1].koi) ch = static_cast<char>(to);
  }
  return text;
}

bool IsColorLetter(unsigned char c) { return ColorSequence(c) != nullptr; }

// Two codes can never overlap (a code's second byte is never "{") and no colour
// sequence holds a "{", so one scan replaces exactly what repeated passes of
// first-occurrence replacement would.
std::string DoColor(std::string text) {
  std::size_t at = text.find('{');
  if (at == std::string::npos) return text;
  std::string out;
  out.reserve(text.size() + 64);
  std::size_t from = 0;  // the first byte not yet copied
  for (; at != std::string::npos; at = text.find('{', at)) {
    const char* seq =
        at + 1 < text.size() ? ColorSequence(static_cast<unsigned char>(text[at + 1])) : nullptr;
    if (!seq) {
      ++at;
      continue;
    }
    out.append(text, from, at - from);
    out += kColorReset;
    out += seq;
    at += 2;
    from = at;
  }
  out.append(text, from, std::string::npos);
  return out;
}

// Removing a code can join a "{" before it with a letter after it; removing
// against the end of the output as it grows catches those too, in one scan.
std::string DoParam(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    if (!out.empty() && out.back() == '{' && IsColorLetter(static_cast<unsigned char>(ch)))
      out.pop_back();
    else
      out += ch;
  }
  return out;
}
