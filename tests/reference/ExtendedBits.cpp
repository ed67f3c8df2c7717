// Reads and writes the sign, exponent field and significand of an Extended value.
#include "tests/reference/ExtendedBits.h"

#include <cstdio>
#include <cstring>

namespace reference {

namespace {
// x86 stores the 80 bits little-endian: 8 bytes of significand, then sign and exponent.
constexpr std::size_t kSignificandBytes = 8;
}  // namespace

ExtendedBits BitsOf(Extended x) {
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &x, sizeof x);
  ExtendedBits bits;
  std::memcpy(&bits.significand, bytes, kSignificandBytes);
  std::uint16_t signAndExponent = 0;
  std::memcpy(&signAndExponent, bytes + kSignificandBytes, sizeof signAndExponent);
  bits.negative = (signAndExponent & 0x8000u) != 0;
  bits.exponentField = signAndExponent & 0x7FFFu;
  return bits;
}

Extended ExtendedFrom(const ExtendedBits& bits) {
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &bits.significand, kSignificandBytes);
  const std::uint16_t signAndExponent =
      static_cast<std::uint16_t>((bits.negative ? 0x8000u : 0u) | (bits.exponentField & 0x7FFFu));
  std::memcpy(bytes + kSignificandBytes, &signAndExponent, sizeof signAndExponent);
  Extended x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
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
