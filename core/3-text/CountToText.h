// The text of a count as the result field shows it.
#pragma once

#include <cstdint>
#include <string>

#include "core/1-extended/Extended.h"

// A value rounded to its shown decimal digits: 0.d1d2... x 10^exponent, or a marker.
struct DecimalForm {
  enum class Kind { Number, Infinity, NaN };
  Kind kind = Kind::Number;
  bool negative = false;
  std::int16_t exponent = 0;
  std::string digits;  // "0" to "9", 0 to 18 of them
};

// Stage 1: the value rounded to eighteen significant digits.
DecimalForm EighteenDigits(Extended x);

// Stage 2: the eighteen digits cut to the shown ones (whole number, or 15 significant digits).
DecimalForm ShownDigits(const DecimalForm& eighteen);

// Whole numbers below 10^15 in plain digits, larger ones as 1.23456789012346E17
// with DecimalSymbol() as the separator; "INF" and "NAN" for the markers.
std::string CountToText(Extended x);
