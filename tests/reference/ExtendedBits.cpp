// Reads and writes the sign, exponent field and significand of an Extended value.
#include "tests/reference/ExtendedBits.h"

#include <cstdio>

namespace reference {

ExtendedBits BitsOf(Extended x) { return {x.Negative(), x.ExponentField(), x.Significand()}; }

Extended ExtendedFrom(const ExtendedBits& bits) {
  return Extended::FromFields(bits.negative, bits.exponentField, bits.significand);
}

std::string HexPattern(const ExtendedBits& bits) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%04X:%016llX", bits.negative ? "-" : "+",
                static_cast<unsigned>(bits.exponentField),
                static_cast<unsigned long long>(bits.significand));
  return text;
}

std::string HexPattern(Extended x) { return HexPattern(BitsOf(x)); }

}  // namespace reference
