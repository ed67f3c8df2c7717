// Exact texts of Extended values and count outcomes for test messages: equal texts mean
// equal values, the sign of zero included.
#pragma once

#include <cstdio>
#include <string>

#include "counting/Errors.h"
#include "counting/Extended.h"

// The hexadecimal form is exact; the 21 decimal digits are for the reader.
inline std::string ExtendedText(Extended x) {
  char text[96];
  std::snprintf(text, sizeof text, "%La (%.21Lg)", x, x);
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
