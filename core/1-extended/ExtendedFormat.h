// The 80-bit extended format, which both Extended types hold: a sign bit and a 15-bit exponent
// field with bias 16383 in one 16-bit word, and a 64-bit significand whose top bit is the
// integer bit. The exponent field 0 holds zeros and denormals, 0x7FFF infinities and NaNs.
#pragma once

#include <cstdint>

struct ExtendedFormat {
  static constexpr std::int32_t kBias = 16383;
  static constexpr std::uint16_t kSpecialField = 0x7FFF;  // also the field's mask
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  // The word of sign and exponent field; a field wider than 15 bits loses its higher bits.
  static constexpr std::uint16_t SignAndExponent(bool negative, std::uint32_t exponentField) {
    return static_cast<std::uint16_t>((negative ? kSignBit : 0u) | (exponentField & kSpecialField));
  }
  static constexpr bool SignOf(std::uint16_t signAndExponent) {
    return (signAndExponent & kSignBit) != 0;
  }
  static constexpr std::uint16_t ExponentFieldOf(std::uint16_t signAndExponent) {
    return static_cast<std::uint16_t>(signAndExponent & kSpecialField);
  }
};
