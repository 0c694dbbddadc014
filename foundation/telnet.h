// Telnet decoding of a client's input once the code-page menu is answered.
// The server negotiates nothing. A doubled 0xFF is one data byte for every
// client. Option commands and subnegotiations are removed only for a client
// that speaks telnet (one of its menu lines, up to the answer, held a
// command: a client that negotiates does so on connecting); for any other,
// 0xFF before a byte other than 0xFF is kept as it came, both bytes, since
// clients that negotiate nothing send a typed Windows-1251 "я" undoubled.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A subnegotiation not closed within this many bytes (counted from its
// 0xFF 0xFA) is dropped up to there, and what follows is data again.
constexpr std::size_t kMaxSubnegotiation = 512;

// Where the decoding of one slot stands between two reads.
struct TelnetState {
  enum Mode {
    kData,
    kCommand,     // after 0xFF
    kOption,      // after 0xFF and one of 0xFB-0xFE: the option byte is due
    kSub,         // inside 0xFF 0xFA ... 0xFF 0xF0
    kSubCommand,  // after 0xFF inside a subnegotiation
  };
  Mode mode = kData;
  std::size_t sub_length = 0;  // bytes of the open subnegotiation so far
  // Set once a menu line held a command; only then are commands removed.
  bool speaks_telnet = false;
};

// True when the raw bytes hold a telnet command: 0xFF followed by one of
// 0xFA-0xFE. A doubled 0xFF is data.
bool TelnetCommandIn(std::string_view raw);

// Decoded input: the data bytes and, one per byte, 1 where a doubled 0xFF
// became that byte (0 elsewhere), so its form as older servers kept it, two
// bytes, can still be made.
struct TelnetData {
  std::string bytes;
  std::string collapsed;
};

// Decodes `in` and appends the result to `out`; a 0xFF or an unfinished
// sequence at its end waits in `state` for the next call.
void TelnetDecode(TelnetState& state, std::string_view in, TelnetData& out);

// The bytes as older servers kept them: every collapsed 0xFF doubled again.
// `collapsed` may be shorter than `bytes`; the bytes past it count as 0.
std::string TelnetOldBytes(std::string_view bytes, std::string_view collapsed);
