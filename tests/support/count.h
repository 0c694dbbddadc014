// Test support: how often a piece of text stands in what a client received.
#pragma once

#include <cstddef>
#include <string>

namespace test_support {

inline std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace test_support
