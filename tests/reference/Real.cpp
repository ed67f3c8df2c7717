// MPFR at Extended precision, with every operation checked for overflow on its own.
#include "tests/reference/Real.h"

#include <stdexcept>

#include "tests/reference/ExtendedBits.h"
#include "tests/support/ExtendedFromMpfr.h"

namespace reference {

namespace {

constexpr mpfr_prec_t kPrecision = 64;
// MPFR writes a value as 0.1xxx... * 2^e. The largest finite Extended, (1 - 2^-64) * 2^16384,
// has e = 16384; the smallest denormal, 2^-16445, has e = -16444.
constexpr mpfr_exp_t kLargestExponent = 16384;
constexpr mpfr_exp_t kSmallestExponent = -16444;
constexpr int kExponentBias = 16383;
constexpr int kSignificandBits = 63;  // below the integer bit

// MPFR keeps its exponent range per thread; the tests run on one.
void UseExtendedRange() {
  static const bool ranged =
      mpfr_set_emax(kLargestExponent) == 0 && mpfr_set_emin(kSmallestExponent) == 0;
  if (!ranged) throw std::logic_error("MPFR refused the Extended exponent range");
}

// Runs one MPFR operation with cleared flags and reports whether it overflowed. No value the
// reference forms comes near the denormal range; an underflow would mean a broken model.
template <class Operation>
bool Checked(Operation operation) {
  UseExtendedRange();
  mpfr_clear_flags();
  operation();
  const mpfr_flags_t raised = mpfr_flags_test(MPFR_FLAGS_OVERFLOW | MPFR_FLAGS_UNDERFLOW);
  if ((raised & MPFR_FLAGS_UNDERFLOW) != 0) {
    throw std::logic_error("reference arithmetic underflowed");
  }
  return raised == 0;
}

}  // namespace

Real::Real() {
  mpfr_custom_init(significand_, kPrecision);
  mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, significand_);
}

Real::Real(std::int64_t integer) : Real() {
  mpfr_set_si(value_, static_cast<long>(integer), MPFR_RNDN);
}

Real::Real(const Real& other) : Real() { mpfr_set(value_, other.value_, MPFR_RNDN); }

Real& Real::operator=(const Real& other) {
  mpfr_set(value_, other.value_, MPFR_RNDN);
  return *this;
}

bool Multiply(Real& out, const Real& a, const Real& b) {
  return Checked([&] { mpfr_mul(out.get(), a.get(), b.get(), MPFR_RNDN); });
}

bool Multiply(Real& out, const Real& a, std::int64_t integer) {
  return Checked([&] { mpfr_mul_si(out.get(), a.get(), static_cast<long>(integer), MPFR_RNDN); });
}

bool Divide(Real& out, const Real& a, const Real& b) {
  return Checked([&] { mpfr_div(out.get(), a.get(), b.get(), MPFR_RNDN); });
}

bool Divide(Real& out, const Real& a, std::int64_t integer) {
  return Checked([&] { mpfr_div_si(out.get(), a.get(), static_cast<long>(integer), MPFR_RNDN); });
}

bool Add(Real& out, const Real& a, const Real& b) {
  return Checked([&] { mpfr_add(out.get(), a.get(), b.get(), MPFR_RNDN); });
}

Real RoundToInteger(const Real& a) {
  Real whole;
  // With MPFR_RNDN, mpfr_rint sends halfway cases to the even integer.
  Checked([&] { mpfr_rint(whole.get(), a.get(), MPFR_RNDN); });
  return whole;
}

Real PowerOfTen(int k) {
  Real power;
  Checked([&] { mpfr_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(k), MPFR_RNDN); });
  return power;
}

Real RealFrom(Extended x) {
  const ExtendedBits bits = BitsOf(x);
  // A denormal has the exponent of the smallest normal, without the integer bit.
  const int exponent =
      (bits.exponentField == 0 ? 1 : bits.exponentField) - kExponentBias - kSignificandBits;
  Real value;
  Checked([&] {
    mpfr_set_ui_2exp(value.get(), bits.significand, exponent, MPFR_RNDN);
    if (bits.negative) mpfr_neg(value.get(), value.get(), MPFR_RNDN);
  });
  return value;
}

Extended ExtendedFrom(const Real& a) { return ExtendedFromMpfr(a.get()); }

}  // namespace reference
