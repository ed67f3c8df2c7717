// Stage 1 scales by the Extended powers of ten in MPFR and rounds to a whole number; stage 2
// cuts that number with integer arithmetic; stage 3 lays the digits out.
#include "tests/reference/ReferenceCountText.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "tests/reference/ExtendedBits.h"
#include "tests/reference/Real.h"

namespace reference {

namespace {

// Turns an Extended into the text of a count, with Decimal carrying sign, exponent and digits from
// one stage to the next. EighteenDigits and ShownDigits each round, the first to even and the
// second with halves away from zero, so a value just below a tie can be lifted onto it and then
// rounded up. Infinity and NaN become markers at once and pass the middle stage unchanged until
// Layout names them.
constexpr int kSignificantDigits = 18;
constexpr int kShownDigits = 15;
constexpr std::uint16_t kSpecialExponentField = 0x7FFF;
constexpr std::uint64_t kIntegerBitAlone = 0x8000000000000000ull;

constexpr std::array<std::uint64_t, 19> kPowersOfTen = [] {
  std::array<std::uint64_t, 19> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}();

// C++ division truncates toward zero, which would be one too high for negative exponents: -39456 /
// 65536 gives 0, while the floor is -1.
std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor) {
  std::int64_t quotient = dividend / divisor;
  if (dividend % divisor != 0 && dividend < 0) --quotient;
  return quotient;
}

// |x| times or divided by 10^|n|, in the three steps 10^a, 10^(32b), 10^(512c).
Real Scale(Real magnitude, int n) {
  if (n == 0) return magnitude;
  const int count = std::abs(n);
  const int c = count / 512;
  const int b = count % 512 / 32;
  // For n = -3982 the split is c = 7, b = 12 and a = 14, since 3584 + 384 + 14 = 3982. Every step
  // rounds to 64 bits, so another split or order could change the last digits.
  const int a = count % 32;
  const auto apply = [&](int power) {
    const bool fits = n > 0 ? Multiply(magnitude, magnitude, PowerOfTen(power))
                            : Divide(magnitude, magnitude, PowerOfTen(power));
    if (!fits) throw std::logic_error("scaling a count overflowed");
  };
  apply(a);
  if (b != 0) apply(32 * b);
  if (c != 0) apply(512 * c);
  return magnitude;
}

std::uint64_t WholeNumber(const Real& whole) { return mpfr_get_ui(whole.get(), MPFR_RNDN); }

Decimal Zero() { return Decimal{}; }

}  // namespace

Decimal EighteenDigits(Extended x) {
  const ExtendedBits bits = BitsOf(x);
  if (bits.exponentField == kSpecialExponentField) {
    Decimal marker;
    marker.kind =
        bits.significand == kIntegerBitAlone ? Decimal::Kind::Infinity : Decimal::Kind::NaN;
    return marker;
  }
  // Denormals count as zero here too, and the sign is dropped, so negative zero gives "0".
  if (bits.exponentField == 0) return Zero();

  const std::int64_t e = std::int64_t{bits.exponentField} - 16383;
  // 19728 / 65536 is close to log10(2), so this estimates the decimal exponent from the binary
  // one. For 7, e = 2 gives 1, matching 0.7E1.
  int exponent = static_cast<int>(FloorDivide(e * 19728, 65536) + 1);
  Real magnitude = RealFrom(x);
  mpfr_abs(magnitude.get(), magnitude.get(), MPFR_RNDN);
  Real r = RoundToInteger(Scale(magnitude, kSignificantDigits - exponent));
  std::uint64_t whole = WholeNumber(r);
  // The estimate can be one too small. For 10, e = 3 gives exponent 1 and whole = 10^18; dividing
  // by ten and raising the exponent to 2 restores eighteen digits.
  if (whole >= kPowersOfTen[kSignificantDigits]) {
    Real tenth;
    Divide(tenth, r, 10);
    whole = WholeNumber(RoundToInteger(tenth));
    ++exponent;
  }
  if (whole >= kPowersOfTen[kSignificantDigits]) throw std::logic_error("more than 18 digits");

  Decimal number;
  number.negative = bits.negative;
  number.exponent = exponent;
  number.digits = std::to_string(whole);
  number.digits.insert(0, kSignificantDigits - number.digits.size(), '0');
  return number;
}

Decimal ShownDigits(const Decimal& eighteen) {
  if (eighteen.kind != Decimal::Kind::Number) return eighteen;
  // Below 0.1 the sign is lost as well, whereas exponent 0 keeps it: -0.09 ends as "0" but -0.4 as
  // "-0".
  if (eighteen.exponent < 0) return Zero();
  const int kept = std::min(eighteen.exponent, kShownDigits);
  // Missing digits are zeros at the end of 0.d1d2...; the zero of stage 1 has none at all.
  std::string allDigits = eighteen.digits;
  allDigits.resize(kSignificantDigits, '0');
  const std::uint64_t digits = std::stoull(allDigits);
  // kept lies between 0 and 15, so dropped lies between 3 and 18 and both table indexes below stay
  // in range.
  const int dropped = kSignificantDigits - kept;
  std::uint64_t shown = digits / kPowersOfTen[dropped];
  const std::uint64_t firstDropped = digits / kPowersOfTen[dropped - 1] % 10;

  Decimal result;
  result.negative = eighteen.negative;
  result.exponent = eighteen.exponent;
  if (firstDropped >= 5) ++shown;
  // The carry ran through all kept digits: 999999999999999 becomes 10^15, stored as "1" with
  // exponent 16. With kept = 0, 0.5 goes from 0 to 1 = 10^0 and becomes "1" with exponent 1.
  if (firstDropped >= 5 && shown == kPowersOfTen[kept]) {
    result.digits = "1";
    ++result.exponent;
    return result;
  }
  // With nothing kept the digits must stay empty; a "0" would be longer than kept and make the
  // unsigned padding length below wrap around.
  result.digits = kept == 0 ? "" : std::to_string(shown);
  result.digits.insert(0, kept - result.digits.size(), '0');
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

std::string Layout(const Decimal& shown, char decimalSymbol) {
  if (shown.kind == Decimal::Kind::Infinity) return "INF";
  if (shown.kind == Decimal::Kind::NaN) return "NAN";
  std::string text = shown.negative ? "-" : "";
  if (shown.exponent <= kShownDigits) {
    if (shown.exponent <= 0) return text + "0";
    // ShownDigits leaves no more digits than the exponent, so this count cannot go negative; 150
    // arrives as "15" with exponent 3 and gets one zero.
    return text + shown.digits + std::string(shown.exponent - shown.digits.size(), '0');
  }
  text += shown.digits.front();
  if (shown.digits.size() > 1) text += decimalSymbol + shown.digits.substr(1);
  // The point moves from before the first digit to after it, which lowers the exponent by one.
  return text + "E" + std::to_string(shown.exponent - 1);
}

std::string CountText(Extended x, char decimalSymbol) {
  return Layout(ShownDigits(EighteenDigits(x)), decimalSymbol);
}

std::string Describe(const Decimal& form) {
  switch (form.kind) {
    case Decimal::Kind::Infinity:
      return "infinity";
    case Decimal::Kind::NaN:
      return "NaN";
    case Decimal::Kind::Number:
      break;
  }
  return std::string(form.negative ? "-" : "+") + "0." + form.digits + "E" +
         std::to_string(form.exponent);
}

}  // namespace reference
