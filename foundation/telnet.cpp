/*
 * Decodes a client's input byte by byte through a small state machine kept in TelnetState, so a
 * sequence split between two reads resumes where it stopped. TelnetDecode writes each data byte
 * through Emit, which grows `bytes` and `collapsed` together. TelnetOldBytes later rebuilds the
 * doubled form from that pair, and TelnetCommandIn tests raw menu lines for a command.
 */
#include "foundation/telnet.h"

namespace {

constexpr unsigned char kIac = 0xFF;
constexpr unsigned char kSe = 0xF0;
constexpr unsigned char kSb = 0xFA;
constexpr unsigned char kWill = 0xFB;  // WILL, WONT, DO, DONT: 0xFB-0xFE

// Keeps the rule of exactly one collapsed flag per data byte, which TelnetOldBytes relies on.
void Emit(TelnetData& out, unsigned char byte, bool collapsed) {
  out.bytes += static_cast<char>(byte);
  out.collapsed += collapsed ? '\1' : '\0';
}

}  // namespace

bool TelnetCommandIn(std::string_view raw) {
  bool after_iac = false;
  for (char ch : raw) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (after_iac && b >= kSb && b != kIac) return true;
    // A 0xFF that follows 0xFF only closes the pair, so 0xFF 0xFF 0xFB holds no command.
    after_iac = !after_iac && b == kIac;
  }
  return false;
}

void TelnetDecode(TelnetState& state, std::string_view in, TelnetData& out) {
  for (char ch : in) {
    const unsigned char b = static_cast<unsigned char>(ch);
    switch (state.mode) {
      case TelnetState::kData:
        if (b == kIac)
          state.mode = TelnetState::kCommand;
        else
          Emit(out, b, false);
        break;
      case TelnetState::kCommand:
        if (b == kIac) {
          Emit(out, kIac, true);
          state.mode = TelnetState::kData;
        } else if (state.speaks_telnet && b >= kWill) {
          state.mode = TelnetState::kOption;
        } else if (state.speaks_telnet && b == kSb) {
          state.mode = TelnetState::kSub;
          state.sub_length = 2;
        } else {
          // Any other byte after 0xFF, or any command from a client that does not speak telnet, is
          // passed on as both bytes, flagged as not collapsed.
          Emit(out, kIac, false);
          Emit(out, b, false);
          state.mode = TelnetState::kData;
        }
        break;
      case TelnetState::kOption: state.mode = TelnetState::kData; break;
      case TelnetState::kSub:
      case TelnetState::kSubCommand:
        // sub_length began at 2 for the 0xFF 0xFA, so the cut at kMaxSubnegotiation counts from
        // the sequence's first byte.
        ++state.sub_length;
        if (state.mode == TelnetState::kSubCommand && b == kSe) {
          state.mode = TelnetState::kData;
          break;
        }
        // Inside, 0xFF 0xFF is one data byte of the subnegotiation.
        state.mode = state.mode == TelnetState::kSub && b == kIac ? TelnetState::kSubCommand
                                                                  : TelnetState::kSub;
        if (state.sub_length >= kMaxSubnegotiation) state.mode = TelnetState::kData;
        break;
    }
  }
}

std::string TelnetOldBytes(std::string_view bytes, std::string_view collapsed) {
  std::string out;
  out.reserve(bytes.size() + 8);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out += bytes[i];
    if (i < collapsed.size() && collapsed[i] != '\0') out += bytes[i];
  }
  return out;
}
