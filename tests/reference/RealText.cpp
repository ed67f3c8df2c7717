// Exact decimal literals and full-precision printing of Real values.
#include "tests/reference/RealText.h"

#include <stdexcept>

namespace reference {

Real Exactly(const std::string& decimal) {
  Real value;
  if (mpfr_set_str(value.get(), decimal.c_str(), 10, MPFR_RNDN) != 0) {
    throw std::invalid_argument(decimal + " is not exactly an Extended value");
  }
  return value;
}

Extended Nearest(const std::string& decimal) {
  // Parsed in MPFR's widest exponent range, so that the value does not depend on whether the
  // reference arithmetic has narrowed the range yet; below the normal range the Extended
  // denormal then comes from a second rounding.
  const mpfr_exp_t smallest = mpfr_get_emin();
  const mpfr_exp_t largest = mpfr_get_emax();
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
  Real value;
  mpfr_set_str(value.get(), decimal.c_str(), 10, MPFR_RNDN);
  const Extended nearest = ExtendedFrom(value);
  mpfr_set_emin(smallest);
  mpfr_set_emax(largest);
  return nearest;
}

bool SameValue(const Real& a, const Real& b) {
  return mpfr_equal_p(a.get(), b.get()) != 0 && mpfr_signbit(a.get()) == mpfr_signbit(b.get());
}

std::string SignificantText(const Real& value, int digits) {
  char text[64];
  mpfr_snprintf(text, sizeof text, "%.*RNe", digits - 1, value.get());
  return text;
}

std::string Show(const Real& value) {
  // 64 significant bits need at most 21 significant decimal digits to be told apart.
  char text[64];
  mpfr_snprintf(text, sizeof text, "%.21RNg", value.get());
  return text;
}

std::string Show(const Checked<Real>& outcome) {
  if (const auto* site = std::get_if<OverflowSite>(&outcome))
    return "overflow at " + Describe(*site);
  return Show(std::get<Real>(outcome));
}

}  // namespace reference
