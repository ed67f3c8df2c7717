// The text of a count in three stages: eighteen digits by MPFR arithmetic at Extended
// precision, the cut to the shown digits, and the fixed or scientific layout.
#pragma once

#include <string>

#include "core/1-extended/Extended.h"

namespace reference {

// 0.d1d2... x 10^exponent, or a marker.
struct Decimal {
  enum class Kind { Number, Infinity, NaN };
  Kind kind = Kind::Number;
  bool negative = false;
  int exponent = 0;
  std::string digits;

  bool operator==(const Decimal&) const = default;
};

Decimal EighteenDigits(Extended x);
Decimal ShownDigits(const Decimal& eighteen);
std::string Layout(const Decimal& shown, char decimalSymbol);

std::string CountText(Extended x, char decimalSymbol);

std::string Describe(const Decimal& form);

}  // namespace reference
