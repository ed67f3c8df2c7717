// The exact count's whole numbers of any size: GMP by default natively, Boost's own cpp_int on
// Windows, in WebAssembly and where SURIETTIVE_EXACT_BIGINT asks, behind one type. CMake chooses,
// by defining EXACT_BIG_INTEGER_GMP or not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#ifdef EXACT_BIG_INTEGER_GMP
#include <boost/multiprecision/gmp.hpp>
#else
#include <boost/config.hpp>
#ifdef __EMSCRIPTEN__
// WebAssembly multiplies 64-bit words into 128 bits in software, and cpp_int takes 64-bit limbs
// wherever the compiler has a 128-bit type: 32-bit limbs, multiplied by the machine, are faster.
#undef BOOST_HAS_INT128
#endif
#include <boost/multiprecision/cpp_int.hpp>

#include "core/2-exact/TransformProduct.h"
#endif

namespace exact {

#ifdef EXACT_BIG_INTEGER_GMP
using BigInteger = boost::multiprecision::mpz_int;
#else
using BigInteger = boost::multiprecision::cpp_int;
#endif

// a · b: on cpp_int, long ones by our transforms (TransformProduct.h), faster there than
// cpp_int's Karatsuba there.
BigInteger Multiply(const BigInteger& a, const BigInteger& b);
BigInteger Factorial(std::uint32_t m);
#ifndef EXACT_BIG_INTEGER_GMP
// a · b modulo 2^(kWordBits words) - 1, for a power of two words of at least 2 and a, b >= 0 of
// at most that many words; the modulus itself may stand for 0. A wrapped product of our
// transforms where that is the faster, for callers that need only the product's low words or
// know its range: about half a whole product's time.
BigInteger MultiplyModuloWrap(const BigInteger& a, const BigInteger& b, std::size_t words);
// The same for a · b into first and a · c into second, a transformed once for both.
void MultiplyTwiceModuloWrap(const BigInteger& a, const BigInteger& b, const BigInteger& c,
                             std::size_t words, BigInteger& first, BigInteger& second);
#endif
// x >= 0 in plain decimal digits.
std::string ToDecimal(const BigInteger& x);

// A divisor for many divisions. GMP divides fast by itself; cpp_int's own division takes a time
// that grows with the square of the length, so there a long divisor keeps its reciprocal and a
// division is two multiplications (Barrett's reduction), by Multiply.
class Divisor {
 public:
  explicit Divisor(BigInteger divisor);
  // floor(x / d) and x mod d, for x >= 0.
  void Divide(const BigInteger& x, BigInteger& quotient, BigInteger& remainder) const;
  BigInteger Remainder(const BigInteger& x) const;

 private:
  BigInteger divisor_;
#ifndef EXACT_BIG_INTEGER_GMP
  BigInteger RemainderOf(const BigInteger& x, const BigInteger& quotient) const;

  unsigned bits_ = 0;      // of the divisor
  BigInteger reciprocal_;  // floor(4^bits / d), or 0 for a divisor too short to need it
  // The transforms of the reciprocal and the divisor, for a divisor long enough for them.
  PreparedFactor reciprocalTransforms_, divisorTransforms_;
#endif
};

}  // namespace exact
