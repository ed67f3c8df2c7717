// The hardware Extended: the x87 floating-point unit's own 80-bit long double, rounded to
// nearest with a 64-bit significand by the control word that the process runs under.
#pragma once

#include "core/1-extended/X87.h"

#if SURIETTIVE_HAS_X87

#include <array>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>

#include "core/1-extended/ExtendedFormat.h"

class X87Extended : ExtendedFormat {
 public:
  constexpr X87Extended() = default;  // +0
  // Exact: every 64-bit integer fits the 64-bit significand.
  constexpr explicit X87Extended(std::int64_t integer)
      : value_(static_cast<long double>(integer)) {}

  // The value with this sign, 15-bit exponent field and significand (integer bit included).
  static constexpr X87Extended FromFields(bool negative, std::uint16_t exponentField,
                                          std::uint64_t significand) {
    Bytes bytes{};
    for (std::size_t k = 0; k < kSignificandBytes; ++k) {
      bytes[k] = static_cast<unsigned char>(significand >> (8 * k));
    }
    const std::uint16_t signAndExponent = SignAndExponent(negative, exponentField);
    bytes[kSignificandBytes] = static_cast<unsigned char>(signAndExponent);
    bytes[kSignificandBytes + 1] = static_cast<unsigned char>(signAndExponent >> 8);
    return Of(std::bit_cast<long double>(bytes));
  }

  constexpr bool Negative() const { return SignOf(StoredSignAndExponent()); }
  constexpr std::uint16_t ExponentField() const { return ExponentFieldOf(StoredSignAndExponent()); }
  constexpr std::uint64_t Significand() const {
    const Bytes bytes = std::bit_cast<Bytes>(value_);
    std::uint64_t significand = 0;
    for (std::size_t k = kSignificandBytes; k-- > 0;) significand = significand << 8 | bytes[k];
    return significand;
  }

  // Each rounded once; an overflow gives an infinity, which the checked operations catch.
  friend X87Extended operator*(X87Extended a, X87Extended b) { return Of(a.value_ * b.value_); }
  friend X87Extended operator/(X87Extended a, X87Extended b) { return Of(a.value_ / b.value_); }
  friend X87Extended operator+(X87Extended a, X87Extended b) { return Of(a.value_ + b.value_); }

  friend std::partial_ordering operator<=>(X87Extended a, X87Extended b) {
    return a.value_ <=> b.value_;
  }

  // Whether a result of finite operands overflowed.
  friend bool Overflowed(X87Extended x) { return std::isinf(x.value_); }
  friend X87Extended Magnitude(X87Extended x) { return Of(std::fabs(x.value_)); }
  // To the nearest integer, ties to even: the rounding that the control word sets.
  friend X87Extended RoundToInteger(X87Extended x) { return Of(std::nearbyint(x.value_)); }
  // A whole number from 0 to below 2^64.
  friend std::uint64_t WholeNumberValue(X87Extended x) {
    return static_cast<std::uint64_t>(x.value_);
  }

 private:
  static constexpr std::size_t kSignificandBytes = 8;
  // x86 keeps the 80 bits little-endian in the first ten bytes: significand, then sign and
  // exponent; the rest is padding.
  using Bytes = std::array<unsigned char, sizeof(long double)>;

  static constexpr X87Extended Of(long double value) {
    X87Extended x;
    x.value_ = value;
    return x;
  }

  constexpr std::uint16_t StoredSignAndExponent() const {
    const Bytes bytes = std::bit_cast<Bytes>(value_);
    return static_cast<std::uint16_t>(bytes[kSignificandBytes] | bytes[kSignificandBytes + 1] << 8);
  }

  long double value_ = 0;
};

#endif
