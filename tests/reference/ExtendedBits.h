// The fields of an Extended value's 80-bit pattern: sign, 15-bit exponent field, significand.
#pragma once

#include <cstdint>
#include <string>

#include "core/1-extended/Extended.h"

namespace reference {

struct ExtendedBits {
  bool negative = false;
  std::uint16_t exponentField = 0;  // 0 to 7FFF hex
  std::uint64_t significand = 0;    // with the explicit integer bit (bit 63)

  bool operator==(const ExtendedBits&) const = default;
};

ExtendedBits BitsOf(Extended x);
Extended ExtendedFrom(const ExtendedBits& bits);

// "-7FFF:8000000000000000" and the like: enough to rebuild a failing case.
std::string HexPattern(const ExtendedBits& bits);
std::string HexPattern(Extended x);

}  // namespace reference
