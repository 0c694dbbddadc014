// Test support: what PuTTY sends on connecting, before the menu answer:
// seven telnet option commands, 21 bytes.
#pragma once

#include <string>

namespace test_support {

inline const std::string kPuttyHello =
    "\xFF\xFB\x1F\xFF\xFB\x20\xFF\xFB\x18\xFF\xFB\x27\xFF\xFD\x01\xFF\xFB\x03\xFF\xFD\x03";

}  // namespace test_support
