// Where a count's digits part from the expected ones, so that a failure says it in one line.
#pragma once

#include <algorithm>
#include <string>

namespace exact_test {

// Empty when the digits are the same.
inline std::string WhereDigitsDiffer(const std::string& digits, const std::string& expected) {
  if (digits.size() != expected.size()) {
    return std::to_string(digits.size()) + " digits, not " + std::to_string(expected.size());
  }
  const auto differs = std::mismatch(digits.begin(), digits.end(), expected.begin()).first;
  if (differs == digits.end()) return "";
  return "from digit " + std::to_string(differs - digits.begin() + 1) + " of " +
         std::to_string(digits.size()) + " on";
}

}  // namespace exact_test
