// The exact count's whole numbers of any size: GMP where the build has it, Boost's own cpp_int
// elsewhere (Windows, WebAssembly), behind one type. CMake chooses, by defining
// EXACT_BIG_INTEGER_GMP or not.
#pragma once

#include <cstdint>
#include <string>

#ifdef EXACT_BIG_INTEGER_GMP
#include <boost/multiprecision/gmp.hpp>
#else
#include <boost/multiprecision/cpp_int.hpp>
#endif

namespace exact {

#ifdef EXACT_BIG_INTEGER_GMP
using BigInteger = boost::multiprecision::mpz_int;
#else
using BigInteger = boost::multiprecision::cpp_int;
#endif

BigInteger Factorial(std::uint32_t m);
// x >= 0 in plain decimal digits.
std::string ToDecimal(const BigInteger& x);
// About how long the library takes, on one core of this machine, to put a count of this many
// bits together from its residues, multiply it by M! and write its digits.
double SecondsForBigWork(double bits);

// A divisor for many divisions. GMP divides fast by itself; cpp_int's own division takes a time
// that grows with the square of the length, so there a long divisor keeps its reciprocal and a
// division is two multiplications (Barrett's reduction), which cpp_int does by Karatsuba's
// method.
class Divisor {
 public:
  explicit Divisor(BigInteger divisor);
  const BigInteger& Value() const { return divisor_; }
  // floor(x / d) and x mod d, for x >= 0.
  void Divide(const BigInteger& x, BigInteger& quotient, BigInteger& remainder) const;
  BigInteger Remainder(const BigInteger& x) const;

 private:
  BigInteger divisor_;
#ifndef EXACT_BIG_INTEGER_GMP
  unsigned bits_ = 0;      // of the divisor
  BigInteger reciprocal_;  // floor(4^bits / d), or 0 for a divisor too short to need it
#endif
};

}  // namespace exact
