// The Extended value of an MPFR number of at most 64 significant bits, rounded onto the
// denormal grid below the normal range, and the Extended value nearest to a decimal text.
#pragma once

#include <mpfr.h>

#include <cstdint>
#include <string>

#include "core/1-extended/Extended.h"

inline Extended ExtendedFromMpfr(mpfr_srcptr value) {
  constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  constexpr mpfr_exp_t kBias = 16383;
  constexpr mpfr_exp_t kSmallestDenormalExponent = -16445;
  const bool negative = mpfr_signbit(value) != 0;
  if (mpfr_nan_p(value)) return Extended::FromFields(false, 0x7FFF, 0xC000000000000000u);
  if (mpfr_zero_p(value)) return Extended::FromFields(negative, 0, 0);
  // MPFR writes a value as 0.1xxx... * 2^e; the Extended integer bit then has the exponent e - 1.
  const mpfr_exp_t field = mpfr_inf_p(value) ? 0x7FFF : mpfr_get_exp(value) - 1 + kBias;
  if (field >= 0x7FFF) return Extended::FromFields(negative, 0x7FFF, kIntegerBit);
  mpfr_t scaled;
  mpfr_init2(scaled, 64);
  if (field >= 1) {
    mpfr_mul_2si(scaled, value, 64 - mpfr_get_exp(value), MPFR_RNDN);
  } else {
    mpfr_mul_2si(scaled, value, -kSmallestDenormalExponent, MPFR_RNDN);
    mpfr_rint(scaled, scaled, MPFR_RNDN);
  }
  mpfr_abs(scaled, scaled, MPFR_RNDN);
  const std::uint64_t significand = mpfr_get_ui(scaled, MPFR_RNDN);
  mpfr_clear(scaled);
  if (field >= 1)
    return Extended::FromFields(negative, static_cast<std::uint16_t>(field), significand);
  // A denormal that rounds up to the smallest normal takes its exponent field.
  return Extended::FromFields(negative, significand >= kIntegerBit ? 1 : 0, significand);
}

// The Extended value nearest to a decimal text such as "0.4" or "1e4000". Parsed in MPFR's
// widest exponent range; below the normal range the denormal comes from a second rounding.
inline Extended NearestExtended(const std::string& decimal) {
  const mpfr_exp_t smallest = mpfr_get_emin();
  const mpfr_exp_t largest = mpfr_get_emax();
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
  mpfr_t value;
  mpfr_init2(value, 64);
  mpfr_set_str(value, decimal.c_str(), 10, MPFR_RNDN);
  const Extended nearest = ExtendedFromMpfr(value);
  mpfr_clear(value);
  mpfr_set_emin(smallest);
  mpfr_set_emax(largest);
  return nearest;
}
