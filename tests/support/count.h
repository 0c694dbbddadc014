// Test support: whether and how often a piece of text stands in what a
// client received.
#pragma once

#include <cstddef>
#include <string>

namespace test_support {

// True when `part` stands somewhere in `text`.
inline bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

inline std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace test_support
