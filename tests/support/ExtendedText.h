// Exact texts of Extended values and count outcomes for test messages: equal texts mean
// equal values, the sign of zero included.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "core/0-errors/Errors.h"
#include "core/1-extended/Extended.h"

// The sign, exponent field and significand decide; the decimal value is for the reader.
inline std::string ExtendedText(Extended x) {
  const int field = x.ExponentField();
  const long double approximate =
      std::ldexp(static_cast<long double>(x.Significand()), (field == 0 ? 1 : field) - 16383 - 63);
  char text[96];
  std::snprintf(text, sizeof text, "%c%04X:%016llX (%.21Lg)", x.Negative() ? '-' : '+', field,
                static_cast<unsigned long long>(x.Significand()),
                x.Negative() ? -approximate : approximate);
  return text;
}

// The value that a count returns, or "EOverflow" when it stops with that error.
template <typename Count>
std::string CountOutcome(Count count) {
  try {
    return ExtendedText(count());
  } catch (const EOverflow&) {
    return "EOverflow";
  }
}
