// The two names of a command with two targets and no test of the blank
// ("купить ", "вылить ", "наполнить "): the text before the argument's first
// blank and the text after it; without a blank the whole argument is both.
#pragma once

#include <string>

struct TwoNames {
  std::string first;
  std::string second;
};

inline TwoNames SplitTwoNames(const std::string& argument) {
  const std::size_t blank = argument.find(' ');
  if (blank == std::string::npos) return {argument, argument};
  return {argument.substr(0, blank), argument.substr(blank + 1)};
}
