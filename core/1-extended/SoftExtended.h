// The software Extended: the 80-bit format (ExtendedFormat.h) computed with integers, so that
// every machine forms the x87's bits. Each operation unpacks its operands, forms the exact result,
// or the result with every bit below the 64th folded into a sticky bit, in 128 bits, and hands it
// to RoundPack, the one routine that rounds to nearest-even, forms denormals and detects overflow;
// rounding to an integer goes through a sum, and so through RoundPack too. Two shortcuts skip it
// where its answer is known: a product by a power of two that stays in the normal range is exact,
// and a sum whose smaller term lies below a quarter of the larger one's last place is the larger.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <tuple>
#include <utility>

#include "core/1-extended/ExtendedFormat.h"
#include "core/1-extended/InlineOnWasm.h"

namespace soft_extended {

// high:low divided by divisor, where high < divisor and divisor has its top bit set, so that
// the quotient fits 64 bits: two steps of 32-bit digits, each a 64-bit division corrected at
// most twice (Knuth's algorithm D as Hacker's Delight writes it), much quicker than a general
// 128-bit division, on every machine the same.
inline std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                std::uint64_t& remainder) {
  constexpr std::uint64_t kDigit = std::uint64_t{1} << 32;
  const std::uint64_t divisorHigh = divisor >> 32;
  const std::uint64_t divisorLow = divisor & (kDigit - 1);
  const std::uint64_t lowHigh = low >> 32;
  const std::uint64_t lowLow = low & (kDigit - 1);
  // Each digit of the quotient from the two leading digits of what is left, and corrected.
  const auto digit = [&](std::uint64_t left, std::uint64_t next) {
    std::uint64_t estimate = left / divisorHigh;
    std::uint64_t rest = left - estimate * divisorHigh;
    while (estimate >= kDigit || estimate * divisorLow > kDigit * rest + next) {
      --estimate;
      rest += divisorHigh;
      if (rest >= kDigit) break;
    }
    return estimate;
  };
  const std::uint64_t quotientHigh = digit(high, lowHigh);
  // Taken modulo 2^64: the true value is below the divisor.
  const std::uint64_t left = high * kDigit + lowHigh - quotientHigh * divisor;
  const std::uint64_t quotientLow = digit(left, lowLow);
  remainder = left * kDigit + lowLow - quotientLow * divisor;
  return quotientHigh * kDigit + quotientLow;
}

// a * b in two halves.
struct WideProduct {
  std::uint64_t high;
  std::uint64_t low;
};

// From four products of 32-bit halves, which every machine multiplies in one instruction.
inline WideProduct MultiplyByHalves(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kHalf = 0xFFFFFFFFu;
  const std::uint64_t lowLow = (a & kHalf) * (b & kHalf);
  const std::uint64_t lowHigh = (a & kHalf) * (b >> 32);
  const std::uint64_t highLow = (a >> 32) * (b & kHalf);
  const std::uint64_t highHigh = (a >> 32) * (b >> 32);
  // The column of 2^32: three numbers below 2^32, so no carry is lost.
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kHalf) + (highLow & kHalf);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
          middle << 32 | (lowLow & kHalf)};
}

// GCC and Clang give every 64-bit target this type; __extension__ keeps -Wpedantic quiet.
__extension__ typedef unsigned __int128 Wide;

// a * b, exact. WebAssembly has no 64 x 64 -> 128-bit multiply, and its compilers call a general
// 128 x 128-bit routine for one: the halves, inline, are quicker there. Every other machine
// multiplies in one instruction.
inline Wide Product(std::uint64_t a, std::uint64_t b) {
#if defined(__wasm__)
  const WideProduct product = MultiplyByHalves(a, b);
  return static_cast<Wide>(product.high) << 64 | product.low;
#else
  return static_cast<Wide>(a) * b;
#endif
}

// For a short divisor, from 2^31 + 1 to 2^32 - 1: floor((2^96 - 1) / divisor) less 2^64, which
// turns a division by it into a multiplication. It depends on the divisor alone, so the
// processor can form it while the dividend is still being computed.
inline std::uint64_t ShortReciprocal(std::uint64_t divisor) {
  const std::uint64_t high = ~std::uint64_t{0} / divisor;
  const std::uint64_t rest = ~std::uint64_t{0} % divisor;
  return (high << 32) + ((rest << 32 | 0xFFFFFFFFu) / divisor);
}

// x * 2^32 divided by a short divisor when `below`, which the caller sets when x < divisor *
// 2^32, else x * 2^31, so that the quotient fits 64 bits; x has its top bit set. The product
// by the reciprocal falls short of the quotient by less than 1 before the floor, so one
// correction makes it exact.
inline std::uint64_t DivideShort(std::uint64_t x, bool below, std::uint64_t divisor,
                                 std::uint64_t reciprocal, std::uint64_t& remainder) {
  // x times the reciprocal with its 2^64 restored, over 2^64: 65 bits.
  const Wide scaled = (Product(x, reciprocal) >> 64) + x;
  const auto scaledLow = static_cast<std::uint64_t>(scaled);
  const std::uint64_t halved = scaledLow >> 1 | static_cast<std::uint64_t>(scaled >> 64) << 63;
  std::uint64_t quotient = below ? scaledLow : halved;
  // Taken modulo 2^64: the true value is below twice the divisor.
  remainder = (below ? x << 32 : x << 31) - quotient * divisor;
  const std::uint64_t correction = remainder >= divisor ? 1 : 0;
  quotient += correction;
  remainder -= divisor & (0 - correction);
  return quotient;
}

// The same quotient and remainder as DivideShort, by long division in two 32-bit digits: two
// 64-bit divisions, which WebAssembly has, instead of the reciprocal's two and its 128-bit product.
inline std::uint64_t DivideShortByDigits(std::uint64_t x, bool below, std::uint64_t divisor,
                                         std::uint64_t& remainder) {
  // x * 2^31 is (x / 2) * 2^32 with the lowest bit of x as the top bit of the next digit.
  const std::uint64_t high = below ? x : x >> 1;
  const std::uint64_t next = below ? 0 : (x & 1) << 31;
  const std::uint64_t quotientHigh = high / divisor;
  // Below the divisor, so below 2^32: the next dividend fits 64 bits and its quotient 32.
  const std::uint64_t rest = high - quotientHigh * divisor;
  const std::uint64_t low = rest << 32 | next;
  const std::uint64_t quotientLow = low / divisor;
  remainder = low - quotientLow * divisor;
  return quotientHigh << 32 | quotientLow;
}

}  // namespace soft_extended

class SoftExtended : ExtendedFormat {
 public:
  constexpr SoftExtended() = default;  // +0
  // Exact: every 64-bit integer fits the 64-bit significand.
  constexpr explicit SoftExtended(std::int64_t integer) {
    if (integer == 0) return;
    const bool negative = integer < 0;
    const std::uint64_t magnitude = negative
                                        ? std::uint64_t{0} - static_cast<std::uint64_t>(integer)
                                        : static_cast<std::uint64_t>(integer);
    const int shift = std::countl_zero(magnitude);
    *this = Packed(negative, kBias + 63 - shift, magnitude << shift);
  }

  // The value with this sign, 15-bit exponent field and significand (integer bit included).
  static constexpr SoftExtended FromFields(bool negative, std::uint16_t exponentField,
                                           std::uint64_t significand) {
    SoftExtended x;
    x.significand_ = significand;
    x.signAndExponent_ = SignAndExponent(negative, exponentField);
    if (x.IsUnsupported()) x.signAndExponent_ |= kUnsupportedMark;
    return x;
  }

  constexpr bool Negative() const { return SignOf(static_cast<std::uint16_t>(signAndExponent_)); }
  constexpr std::uint16_t ExponentField() const {
    return ExponentFieldOf(static_cast<std::uint16_t>(signAndExponent_));
  }
  constexpr std::uint64_t Significand() const { return significand_; }

  // Each rounded once by RoundPack; an overflow gives an infinity, as on the x87 with its
  // overflow exception masked, and the checked operations catch it.
  // Two normal operands, the count's every case, take the short way inline; the rest call out.
  SURIETTIVE_INLINE_ON_WASM friend SoftExtended operator*(SoftExtended a, SoftExtended b) {
    if (BothNormal(a, b)) [[likely]] {
      if (a.significand_ == kIntegerBit) return ScaledByPowerOfTwo(b, a);
      if (b.significand_ == kIntegerBit) return ScaledByPowerOfTwo(a, b);
      return MultiplyNormalized(a.Negative() != b.Negative(), UnpackNormal(a), UnpackNormal(b));
    }
    return Multiply(a, b);
  }
  SURIETTIVE_INLINE_ON_WASM friend SoftExtended operator/(SoftExtended a, SoftExtended b) {
    if (BothNormal(a, b)) [[likely]] {
      return DivideNormalized(a.Negative() != b.Negative(), UnpackNormal(a), UnpackNormal(b));
    }
    return Divide(a, b);
  }
  SURIETTIVE_INLINE_ON_WASM friend SoftExtended operator+(SoftExtended a, SoftExtended b) {
    if (BothNormal(a, b)) [[likely]] {
      return AddNormal(a, b);
    }
    return Add(a, b);
  }

  friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) { return Compare(a, b); }

  // Whether a result of finite operands overflowed. No operation forms a NaN from them, so the
  // exponent field of an infinity tells it alone, in one test.
  friend bool Overflowed(SoftExtended x) { return x.ExponentField() == kSpecialField; }
  friend SoftExtended Magnitude(SoftExtended x) {
    x.signAndExponent_ &= ~std::uint32_t{kSignBit};
    return x;
  }
  // To the nearest integer, ties to even.
  friend SoftExtended RoundToInteger(SoftExtended x) { return RoundedToInteger(x); }
  // A whole number from 0 to below 2^64.
  friend std::uint64_t WholeNumberValue(SoftExtended x) {
    if (x.ExponentField() < kBias) return 0;
    return x.significand_ >> (kBias + 63 - x.ExponentField());
  }

 private:
  using Wide = soft_extended::Wide;

  static constexpr std::uint64_t kHalf = kIntegerBit;  // of the bits below the significand
  static constexpr std::uint64_t kQuietBit = kIntegerBit >> 1;
  // Set beside the sign and exponent field by FromFields on the patterns that the x87 refuses
  // (IsUnsupported), which no operation forms: the normal operands' test then sends them the
  // long way with no test of the significand's integer bit in the count's every operation.
  static constexpr std::uint32_t kUnsupportedMark = 0x10000;

  // An operand taken apart. A denormal has the exponent of the smallest normal and no integer
  // bit; Normalize() moves its leading bit up and lets the exponent go below 1.
  struct Unpacked {
    bool negative;
    std::int32_t exponent;
    std::uint64_t significand;

    void Normalize() {
      const int shift = std::countl_zero(significand);
      significand <<= shift;
      exponent -= shift;
    }
  };

  static Unpacked Unpack(SoftExtended x) {
    const std::int32_t field = x.ExponentField();
    return {x.Negative(), field == 0 ? 1 : field, x.significand_};
  }
  // The exponent field of an operand that BothNormal passed, read with the mark as BothNormal
  // reads it, so that the two share one masking.
  std::int32_t NormalField() const {
    return static_cast<std::int32_t>(signAndExponent_ & (kSpecialField | kUnsupportedMark));
  }
  // A normal operand, whose exponent field is its exponent.
  static Unpacked UnpackNormal(SoftExtended x) {
    return {x.Negative(), x.NormalField(), x.significand_};
  }

  // The patterns that the x87 refuses as operands of arithmetic, answering with DefaultNaN: an
  // exponent field above 0 without the integer bit (unnormals, pseudo-zeros, pseudo-NaNs and
  // pseudo-infinities).
  constexpr bool IsUnsupported() const {
    return ExponentField() != 0 && significand_ < kIntegerBit;
  }
  bool IsNaN() const { return ExponentField() == kSpecialField && significand_ > kIntegerBit; }
  bool IsSignalling() const { return (significand_ & kQuietBit) == 0; }
  bool IsZero() const { return ExponentField() == 0 && significand_ == 0; }

  static SoftExtended Zero(bool negative) { return FromFields(negative, 0, 0); }
  static SoftExtended Infinity(bool negative) {
    return FromFields(negative, kSpecialField, kIntegerBit);
  }
  // The x87's answer to an invalid operation: the negative quiet NaN "real indefinite".
  static SoftExtended DefaultNaN() { return FromFields(true, kSpecialField, 0xC000000000000000u); }

  // A NaN operand is passed on quiet. Of two NaNs, the x87 takes a quiet one over a signalling
  // one, then the larger significand, then the positive one.
  static SoftExtended PropagatedNaN(SoftExtended a, SoftExtended b) {
    const auto rank = [](SoftExtended x) {
      return std::tuple(x.IsNaN(), !x.IsSignalling(), x.significand_, !x.Negative());
    };
    SoftExtended chosen = rank(b) > rank(a) ? b : a;
    chosen.significand_ |= kQuietBit;
    return chosen;
  }

  // x >> count, with every bit shifted out folded into the lowest bit.
  static Wide ShiftRightJamming(Wide x, std::int32_t count) {
    if (count == 0) return x;
    if (count >= 128) return x != 0 ? 1 : 0;
    return x >> count | ((x << (128 - count)) != 0 ? 1 : 0);
  }

  // The one rounding: significand . extra x 2^(exponent - kBias - 63), with the integer bit of
  // significand set unless the value is a denormal or zero, rounded to 64 bits, ties to even.
  // Below the normal range the value is first shifted onto the denormal grid; a result that
  // reaches 2^16384 is an overflow and becomes an infinity.
  SURIETTIVE_INLINE_ON_WASM static SoftExtended RoundPack(bool negative, std::int32_t exponent,
                                                          std::uint64_t significand,
                                                          std::uint64_t extra) {
    if (!IsNormalExponent(exponent)) [[unlikely]] {
      return exponent < 1 ? RoundPackTiny(negative, exponent, significand, extra)
                          : Infinity(negative);
    }
    significand = RoundedToNearestEven(significand, extra);
    if (significand == 0) [[unlikely]] {  // rounded up to the next power of two
      significand = kIntegerBit;
      if (++exponent == kSpecialField) return Infinity(negative);
    }
    return Packed(negative, exponent, significand);
  }

  // Up by one when extra is above half, or exactly half with an odd significand: a comparison,
  // not a branch, since the bits below an inexact result are as good as random.
  static std::uint64_t RoundedToNearestEven(std::uint64_t significand, std::uint64_t extra) {
    return significand + static_cast<std::uint64_t>(extra > kHalf - (significand & 1));
  }

  // From 1 to 0x7FFE, below the special field, in one unsigned test.
  static constexpr bool IsNormalExponent(std::int32_t exponent) {
    return static_cast<std::uint32_t>(exponent - 1) < kSpecialField - 1u;
  }

  // FromFields for an exponent already known to be in range, without its masking: the rounding's
  // common end.
  static constexpr SoftExtended Packed(bool negative, std::int32_t exponent,
                                       std::uint64_t significand) {
    SoftExtended x;
    x.significand_ = significand;
    x.signAndExponent_ =
        static_cast<std::uint32_t>(negative) * kSignBit | static_cast<std::uint32_t>(exponent);
    return x;
  }

  // Below the normal range: onto the denormal grid first, then rounded the same way.
  [[gnu::noinline]] static SoftExtended RoundPackTiny(bool negative, std::int32_t exponent,
                                                      std::uint64_t significand,
                                                      std::uint64_t extra) {
    const Wide shifted =
        ShiftRightJamming(static_cast<Wide>(significand) << 64 | extra, 1 - exponent);
    significand = static_cast<std::uint64_t>(shifted >> 64);
    extra = static_cast<std::uint64_t>(shifted);
    significand = RoundedToNearestEven(significand, extra);
    // A denormal rounded up to the smallest normal takes its exponent with its integer bit.
    return FromFields(negative, static_cast<std::uint16_t>(significand >> 63), significand);
  }

  // A 128-bit significand whose leading bit may be anywhere, with the exponent that its bit 126
  // would have as the integer bit.
  static SoftExtended NormalizeRoundPack(bool negative, std::int32_t exponent, Wide significand) {
    if (significand == 0) return Zero(negative);
    const auto high = static_cast<std::uint64_t>(significand >> 64);
    const int shift = high != 0 ? std::countl_zero(high)
                                : 64 + std::countl_zero(static_cast<std::uint64_t>(significand));
    significand <<= shift;
    return RoundPack(negative, exponent + 1 - shift, static_cast<std::uint64_t>(significand >> 64),
                     static_cast<std::uint64_t>(significand));
  }

  // Neither operand zero, denormal, infinite, NaN or unsupported: the count's every operation.
  // The exponent field from 1 to 0x7FFE, in one unsigned test that the mark of an unsupported
  // pattern fails too.
  static bool BothNormal(SoftExtended a, SoftExtended b) {
    return static_cast<std::uint32_t>(a.NormalField() - 1) < kSpecialField - 1u &&
           static_cast<std::uint32_t>(b.NormalField() - 1) < kSpecialField - 1u;
  }

  [[gnu::noinline]] static SoftExtended Multiply(SoftExtended a, SoftExtended b) {
    if (a.IsUnsupported() || b.IsUnsupported()) return DefaultNaN();
    const bool negative = a.Negative() != b.Negative();
    if (a.IsNaN() || b.IsNaN()) return PropagatedNaN(a, b);
    if (a.ExponentField() == kSpecialField || b.ExponentField() == kSpecialField) {
      return a.IsZero() || b.IsZero() ? DefaultNaN() : Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) return Zero(negative);
    Unpacked x = Unpack(a);
    Unpacked y = Unpack(b);
    x.Normalize();
    y.Normalize();
    return MultiplyNormalized(negative, x, y);
  }

  // A normal x times a normal power of two, such as the sign of a term or Power's first 1: exact
  // unless the exponent leaves the normal range, where the full multiply rounds.
  SURIETTIVE_INLINE_ON_WASM static SoftExtended ScaledByPowerOfTwo(SoftExtended x,
                                                                   SoftExtended power) {
    const std::int32_t exponent = x.NormalField() + power.NormalField() - kBias;
    if (!IsNormalExponent(exponent)) [[unlikely]] {
      return MultiplyNormalized(x.Negative() != power.Negative(), UnpackNormal(x),
                                UnpackNormal(power));
    }
    return Packed(x.Negative() != power.Negative(), exponent, x.significand_);
  }

  SURIETTIVE_INLINE_ON_WASM static SoftExtended MultiplyNormalized(bool negative, Unpacked x,
                                                                   Unpacked y) {
    // The exact product, from 2^126 to below 2^128.
    Wide product = soft_extended::Product(x.significand, y.significand);
    std::int32_t exponent = x.exponent + y.exponent - kBias + 1;
    if ((product >> 127) == 0) {
      product <<= 1;
      --exponent;
    }
    return RoundPack(negative, exponent, static_cast<std::uint64_t>(product >> 64),
                     static_cast<std::uint64_t>(product));
  }

  [[gnu::noinline]] static SoftExtended Divide(SoftExtended a, SoftExtended b) {
    if (a.IsUnsupported() || b.IsUnsupported()) return DefaultNaN();
    const bool negative = a.Negative() != b.Negative();
    if (a.IsNaN() || b.IsNaN()) return PropagatedNaN(a, b);
    if (a.ExponentField() == kSpecialField) {
      return b.ExponentField() == kSpecialField ? DefaultNaN() : Infinity(negative);
    }
    if (b.ExponentField() == kSpecialField) return Zero(negative);
    if (b.IsZero()) return a.IsZero() ? DefaultNaN() : Infinity(negative);
    if (a.IsZero()) return Zero(negative);
    Unpacked x = Unpack(a);
    Unpacked y = Unpack(b);
    x.Normalize();
    y.Normalize();
    return DivideNormalized(negative, x, y);
  }

  SURIETTIVE_INLINE_ON_WASM static SoftExtended DivideNormalized(bool negative, Unpacked x,
                                                                 Unpacked y) {
    // A quotient from 2^63 to below 2^64, and where the remainder puts the exact one between
    // it and the next: the sticky information that RoundPack needs.
    std::int32_t exponent = x.exponent - y.exponent + kBias;
    if ((y.significand << 32) == 0 && y.significand != kIntegerBit) {
      return DivideByShort(negative, exponent, x.significand, y.significand >> 32);
    }
    int shift = 63;
    if (x.significand < y.significand) {
      shift = 64;
      --exponent;
    }
    const Wide dividend = static_cast<Wide>(x.significand) << shift;
    std::uint64_t remainder = 0;
    const std::uint64_t quotient =
        soft_extended::DivideWide(static_cast<std::uint64_t>(dividend >> 64),
                                  static_cast<std::uint64_t>(dividend), y.significand, remainder);
    return RoundPack(negative, exponent, quotient, FractionBits(remainder, y.significand));
  }

  // A divisor significand with its low half zero, from a whole number below 2^32 such as every
  // divisor of the count, but not a power of two: the quotient from the divisor's reciprocal,
  // or on WebAssembly, which multiplies 128 bits slowly, by two 32-bit digits.
  SURIETTIVE_INLINE_ON_WASM static SoftExtended DivideByShort(bool negative, std::int32_t exponent,
                                                              std::uint64_t x,
                                                              std::uint64_t divisor) {
    const bool below = x < divisor << 32;
    std::uint64_t remainder = 0;
#if defined(__wasm__)
    const std::uint64_t quotient = soft_extended::DivideShortByDigits(x, below, divisor, remainder);
#else
    const std::uint64_t quotient = soft_extended::DivideShort(
        x, below, divisor, soft_extended::ShortReciprocal(divisor), remainder);
#endif
    exponent -= below ? 1 : 0;
    if (IsNormalExponent(exponent)) [[likely]] {
      // RoundPack asks nothing of a normal result's lower bits but how they compare with half,
      // and this compares with half just as the remainder compares with half the divisor.
      return RoundPack(negative, exponent, quotient, kHalf + 2 * remainder - divisor);
    }
    return RoundPack(negative, exponent, quotient, FractionBits(remainder, divisor));
  }

  // Where the remainder of a division puts the exact quotient between the truncated one and
  // the next, as the bits below the quotient: half, above or below half (with a sticky bit),
  // or nothing.
  static std::uint64_t FractionBits(std::uint64_t remainder, std::uint64_t divisor) {
    const std::uint64_t rest = divisor - remainder;
    return static_cast<std::uint64_t>(remainder >= rest) << 63 |
           static_cast<std::uint64_t>((remainder != rest) & (remainder != 0));
  }

  [[gnu::noinline]] static SoftExtended Add(SoftExtended a, SoftExtended b) {
    if (a.IsUnsupported() || b.IsUnsupported()) return DefaultNaN();
    if (a.IsNaN() || b.IsNaN()) return PropagatedNaN(a, b);
    if (a.ExponentField() == kSpecialField || b.ExponentField() == kSpecialField) {
      if (a.ExponentField() != kSpecialField) return b;
      if (b.ExponentField() != kSpecialField) return a;
      return a.Negative() == b.Negative() ? a : DefaultNaN();
    }
    if (a.IsZero() || b.IsZero()) {
      if (a.IsZero() && b.IsZero()) return Zero(a.Negative() && b.Negative());
      // The other term, as every result is formed: a pseudo-denormal with the exponent field of
      // its value.
      const SoftExtended other = a.IsZero() ? b : a;
      return other.ExponentField() == 0 && other.significand_ >= kIntegerBit
                 ? FromFields(other.Negative(), 1, other.significand_)
                 : other;
    }
    return AddUnpacked(Unpack(a), Unpack(b));
  }

  static void LargerFirst(Unpacked& x, Unpacked& y) {
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
      std::swap(x, y);
    }
  }

  // Two normal operands. While they are less than 64 bits apart, the smaller one aligned to the
  // larger in two 64-bit halves loses nothing, so the sum or difference is exact and needs no
  // sticky bit before the rounding.
  SURIETTIVE_INLINE_ON_WASM static SoftExtended AddNormal(SoftExtended a, SoftExtended b) {
    // The larger magnitude by one comparison of exponent and significand together: which of
    // the count's sum and term is larger changes from pass to pass.
    const bool swap = (static_cast<Wide>(a.NormalField()) << 64 | a.significand_) <
                      (static_cast<Wide>(b.NormalField()) << 64 | b.significand_);
    const SoftExtended larger = swap ? b : a;
    const SoftExtended smaller = swap ? a : b;
    std::int32_t exponent = larger.NormalField();
    const std::int32_t distance = exponent - smaller.NormalField();
    if (distance >= 64) [[unlikely]] {
      // Less than a quarter of the larger one's last place, even below a power of two: the sum
      // rounds back to the larger one, as it does once the count's terms fall far below the sum.
      return distance >= 66 ? larger : AddUnpacked(Unpack(larger), Unpack(smaller));
    }
    const std::uint64_t aligned = smaller.significand_ >> distance;
    std::uint64_t extra = smaller.significand_ << 1 << (63 - distance);  // the bits shifted out
    if (larger.Negative() == smaller.Negative()) {
      std::uint64_t sum = larger.significand_ + aligned;
      if (sum < aligned) {  // the carry: one bit down, the lost bit kept as a sticky bit
        extra = sum << 63 | extra >> 1 | (extra & 1);
        sum = sum >> 1 | kIntegerBit;
        ++exponent;
      }
      return RoundPack(larger.Negative(), exponent, sum, extra);
    }
    std::uint64_t difference = larger.significand_ - aligned - (extra != 0 ? 1 : 0);
    if (difference == 0) [[unlikely]] {  // a cancellation of the whole high half
      return AddUnpacked(Unpack(larger), Unpack(smaller));
    }
    extra = 0 - extra;
    const int shift = std::countl_zero(difference);
    difference = difference << shift | extra >> 1 >> (63 - shift);
    return RoundPack(larger.Negative(), exponent - shift, difference, extra << shift);
  }

  static SoftExtended AddUnpacked(Unpacked x, Unpacked y) {
    LargerFirst(x, y);
    // The larger magnitude's significand from bit 126 down, so that a carry fits; the smaller
    // one aligned to it, its lost bits kept as a sticky bit.
    const Wide larger = static_cast<Wide>(x.significand) << 63;
    const Wide smaller =
        ShiftRightJamming(static_cast<Wide>(y.significand) << 63, x.exponent - y.exponent);
    if (x.negative == y.negative) {
      return NormalizeRoundPack(x.negative, x.exponent, larger + smaller);
    }
    // An exact cancellation gives +0 under rounding to nearest.
    const Wide difference = larger - smaller;
    return difference == 0 ? Zero(false) : NormalizeRoundPack(x.negative, x.exponent, difference);
  }

  static std::partial_ordering Compare(SoftExtended a, SoftExtended b) {
    if (a.IsUnsupported() || b.IsUnsupported() || a.IsNaN() || b.IsNaN()) {
      return std::partial_ordering::unordered;
    }
    if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
    if (a.Negative() != b.Negative()) {
      return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // The exponent first, the significand when the exponents are equal: a denormal's exponent is
    // the smallest normal's, so that a pseudo-denormal stands among the normals of its value.
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    const std::strong_ordering magnitudeOrder =
        x.exponent != y.exponent ? x.exponent <=> y.exponent : x.significand <=> y.significand;
    return a.Negative() ? 0 <=> magnitudeOrder : magnitudeOrder <=> 0;
  }

  // Through the sum's rounding, RoundPack: below 2^63, |x| + 2^63 lies where the last place is 1,
  // so it rounds to a whole number, ties to even, and taking 2^63 away again is exact.
  static SoftExtended RoundedToInteger(SoftExtended x) {
    if (x.IsUnsupported()) return DefaultNaN();
    if (x.ExponentField() >= kBias + 63) return x.IsNaN() ? PropagatedNaN(x, x) : x;
    const SoftExtended whole = Magnitude(x) + FromFields(false, kBias + 63, kIntegerBit) +
                               FromFields(true, kBias + 63, kIntegerBit);
    return FromFields(x.Negative(), whole.ExponentField(), whole.significand_);
  }

  std::uint64_t significand_ = 0;
  // The 16 bits of sign and exponent field, and above them kUnsupportedMark.
  std::uint32_t signAndExponent_ = 0;
};
