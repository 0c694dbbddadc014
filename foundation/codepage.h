#pragma once

#include <string>

// A client's code page, Player::codepage.
enum CODEPAGE {
  CODEPAGE_NONE = 0,  // not chosen yet
  CODEPAGE_KOI = 1,   // KOI8-R
  CODEPAGE_ALT = 2,   // CP866
  CODEPAGE_WIN = 3,   // Windows-1251
};

// Only the Cyrillic letters (the 64 of А-Я, а-я, and Ё, ё) are converted;
// every other byte passes unchanged.
std::string KOITOWIN(std::string text);  // KOI8-R -> Windows-1251
std::string KOITOALT(std::string text);  // KOI8-R -> CP866
std::string WINTOKOI(std::string text);  // Windows-1251 -> KOI8-R
std::string ALTTOKOI(std::string text);  // CP866 -> KOI8-R

// A received line to KOI8-R by the client's code page (none and KOI8-R: as it is).
std::string InputToKoi(int codepage, std::string text);
// The same as input was converted before Ё and ё were: their CP866 and
// Windows-1251 bytes stayed as they came. Only for finding characters that
// were stored that way.
std::string OldInputToKoi(int codepage, std::string text);

// Colour codes are "{" and one of R r Y y G g B b W w C D M m c.
bool IsColorLetter(unsigned char c);

// Every colour code replaced by its ANSI sequence (reset, then the colour).
std::string DoColor(std::string text);

// Every colour code removed, also those that a removal brings together.
std::string DoParam(std::string text);
