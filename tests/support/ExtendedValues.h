// Extended values that tests need beyond whole numbers, formed from their fields, so that they
// are the same on every machine.
#pragma once

#include <cstdint>

#include "core/1-extended/Extended.h"

namespace values {

constexpr std::uint16_t kBias = 16383;
constexpr std::uint16_t kSpecialField = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

constexpr Extended Fields(bool negative, std::uint16_t exponentField, std::uint64_t significand) {
  return Extended::FromFields(negative, exponentField, significand);
}

// 2^k, for k from -16382 to 16383.
constexpr Extended PowerOfTwo(int k) {
  return Fields(false, static_cast<std::uint16_t>(kBias + k), kIntegerBit);
}

constexpr Extended Negated(Extended x) {
  return Fields(!x.Negative(), x.ExponentField(), x.Significand());
}

// The next value towards zero from a positive normal or denormal one.
constexpr Extended NextTowardZero(Extended x) {
  if (x.Significand() == kIntegerBit && x.ExponentField() > 1) {
    return Fields(x.Negative(), static_cast<std::uint16_t>(x.ExponentField() - 1),
                  ~std::uint64_t{0});
  }
  const std::uint64_t significand = x.Significand() - 1;
  // Below the smallest normal the integer bit goes, and with it the exponent field.
  return Fields(x.Negative(), significand < kIntegerBit ? 0 : x.ExponentField(), significand);
}

// The next value away from zero from a normal or denormal one.
constexpr Extended NextAwayFromZero(Extended x) {
  if (x.Significand() == ~std::uint64_t{0}) {
    return Fields(x.Negative(), static_cast<std::uint16_t>(x.ExponentField() + 1), kIntegerBit);
  }
  const std::uint64_t significand = x.Significand() + 1;
  return Fields(x.Negative(), significand == kIntegerBit ? 1 : x.ExponentField(), significand);
}

constexpr Extended kZero = Fields(false, 0, 0);
constexpr Extended kNegativeZero = Fields(true, 0, 0);
constexpr Extended kLargestFinite = Fields(false, kSpecialField - 1, ~std::uint64_t{0});
constexpr Extended kSmallestNormal = Fields(false, 1, kIntegerBit);
constexpr Extended kSmallestDenormal = Fields(false, 0, 1);
constexpr Extended kInfinity = Fields(false, kSpecialField, kIntegerBit);
constexpr Extended kQuietNaN = Fields(false, kSpecialField, 0xC000000000000000u);
constexpr Extended kSignallingNaN = Fields(false, kSpecialField, 0xA000000000000000u);

}  // namespace values
