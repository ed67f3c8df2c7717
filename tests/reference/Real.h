// Extended arithmetic modelled with MPFR: 64-bit significands, round to nearest with ties to
// even, and the exponent range of the 80-bit format, so that MPFR's overflow flag is raised
// exactly when an Extended operation would reach 2^16384.
#pragma once

#include <mpfr.h>

#include <cstdint>

#include "core/1-extended/Extended.h"

namespace reference {

// Significands and 18-digit numbers pass through MPFR's unsigned long functions.
static_assert(sizeof(unsigned long) == sizeof(std::uint64_t), "needs a 64-bit unsigned long");

// One MPFR number at Extended precision. Its one-limb significand lives inside the object
// (MPFR's custom interface), so that the millions of values a count forms allocate nothing.
class Real {
 public:
  Real();  // +0
  explicit Real(std::int64_t integer);
  Real(const Real& other);
  Real& operator=(const Real& other);

  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }

 private:
  static_assert(GMP_NUMB_BITS == 64, "a 64-bit significand must fit one limb");
  mp_limb_t significand_[1];
  mpfr_t value_;
};

// Each operation rounds once; it returns false when the rounded result overflows.
bool Multiply(Real& out, const Real& a, const Real& b);
bool Multiply(Real& out, const Real& a, std::int64_t integer);
bool Divide(Real& out, const Real& a, const Real& b);
bool Divide(Real& out, const Real& a, std::int64_t integer);
bool Add(Real& out, const Real& a, const Real& b);

// The integer nearest to a, ties to even.
Real RoundToInteger(const Real& a);

// The Extended value nearest to 10^k (k >= 0).
Real PowerOfTen(int k);

// Exact conversions (finite values only).
Real RealFrom(Extended x);
Extended ExtendedFrom(const Real& a);

}  // namespace reference
