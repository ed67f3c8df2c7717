// Big numbers of a chosen length for the exact count's arithmetic cases.
#pragma once

#include <cstdint>
#include <random>

#include "core/2-exact/BigInteger.h"

namespace exact_test {

inline exact::BigInteger PowerOfTwo(unsigned exponent) { return exact::BigInteger(1) << exponent; }

inline unsigned Bits(const exact::BigInteger& x) { return unsigned(msb(x)) + 1; }

// Of exactly that many bits (at least 1), the same for a seed on every target.
inline exact::BigInteger RandomOfBits(unsigned bits, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  exact::BigInteger x = 1;
  while (Bits(x) < bits) x = (x << 64) | exact::BigInteger(random());
  return x >> (Bits(x) - bits);
}

}  // namespace exact_test
