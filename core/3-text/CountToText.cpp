// The text of a count: the value rounded to eighteen digits in Extended arithmetic, cut to a
// whole number or to fifteen significant digits, and laid out in fixed or scientific form.
#include "core/3-text/CountToText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/1-extended/ExtendedFormat.h"
#include "core/3-text/DecimalSymbol.h"
#include "core/3-text/PowersOfTen.h"

namespace {

constexpr int kPrecision = 15;      // the most significant digits shown
constexpr int kFractionDigits = 0;  // a count is shown as a whole number
constexpr int kScaledDigits = 18;
constexpr Extended kTenToTheScaledDigits(1000000000000000000);

DecimalForm Marker(DecimalForm::Kind kind) {
  DecimalForm form;
  form.kind = kind;
  return form;
}

DecimalForm Zero() { return DecimalForm{}; }

// |x| times 10^n, in up to three roundings: 10^a, then 10^(32 b), then 10^(512 c).
Extended ScaledByPowerOfTen(Extended magnitude, int n) {
  if (n == 0) {
    return magnitude;
  }
  const int count = std::abs(n);
  const int a = count % 32;
  const int b = count / 32 % 16;
  const int c = count / 512;
  const auto apply = [n](Extended value, Extended power) {
    return n > 0 ? value * power : value / power;
  };
  Extended scaled = apply(magnitude, kTenToThe[a]);
  if (b != 0) {
    scaled = apply(scaled, kTenToThe32Times[b]);
  }
  if (c != 0) {
    scaled = apply(scaled, kTenToThe512Times[c]);
  }
  return scaled;
}

// A whole number below 10^18 as exactly eighteen digits, with leading zeros.
std::string EighteenDigitText(Extended wholeNumber) {
  std::uint64_t value = WholeNumberValue(wholeNumber);
  std::string digits(kScaledDigits, '0');
  for (auto place = digits.rbegin(); place != digits.rend(); ++place) {
    *place = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return digits;
}

// Adds one unit in the place of the last digit; a digit that becomes ten is dropped and
// carries. Returns false when the carry runs past the first digit.
bool RoundedUp(std::string& digits) {
  while (!digits.empty()) {
    if (digits.back() != '9') {
      ++digits.back();
      return true;
    }
    digits.pop_back();
  }
  return false;
}

std::string FixedText(const DecimalForm& shown) {
  std::string text = shown.negative ? "-" : "";
  if (shown.exponent <= 0) {
    return text + "0";
  }
  text += shown.digits;
  text.append(static_cast<std::size_t>(shown.exponent) - shown.digits.size(), '0');
  return text;
}

std::string ScientificText(const DecimalForm& shown) {
  std::string text = shown.negative ? "-" : "";
  text += shown.digits.front();
  if (shown.digits.size() > 1) {
    text += DecimalSymbol();
    text.append(shown.digits, 1);
  }
  return text + "E" + std::to_string(shown.exponent - 1);
}

}  // namespace

DecimalForm EighteenDigits(Extended x) {
  const std::uint16_t exponentField = x.ExponentField();
  const std::uint64_t significand = x.Significand();
  if (exponentField == ExtendedFormat::kSpecialField) {
    return Marker(significand == ExtendedFormat::kIntegerBit ? DecimalForm::Kind::Infinity
                                                             : DecimalForm::Kind::NaN);
  }
  if (exponentField == 0) {
    return Zero();
  }
  // An unnormal: arithmetic never forms one, and the FPU refuses it as an operand.
  if ((significand & ExtendedFormat::kIntegerBit) == 0) {
    return Marker(DecimalForm::Kind::NaN);
  }
  const std::int32_t e = exponentField - ExtendedFormat::kBias;
  // log10(2) is about 19728 / 65536; the shift rounds towards minus infinity.
  std::int32_t exponent = ((e * 19728) >> 16) + 1;
  Extended r = RoundToInteger(ScaledByPowerOfTen(Magnitude(x), kScaledDigits - exponent));
  if (r >= kTenToTheScaledDigits) {
    r = RoundToInteger(r / Extended(10));
    ++exponent;
  }
  DecimalForm form;
  form.negative = x.Negative();
  form.exponent = static_cast<std::int16_t>(exponent);
  form.digits = EighteenDigitText(r);
  return form;
}

DecimalForm ShownDigits(const DecimalForm& eighteen) {
  if (eighteen.kind != DecimalForm::Kind::Number) {
    return eighteen;
  }
  const int lastPlace = eighteen.exponent + kFractionDigits;
  if (lastPlace < 0) {
    return Zero();
  }
  const auto kept = static_cast<std::size_t>(std::min(lastPlace, kPrecision));
  DecimalForm shown = eighteen;
  shown.digits = eighteen.digits.substr(0, kept);
  const char firstDropped = kept < eighteen.digits.size() ? eighteen.digits[kept] : '0';
  if (firstDropped >= '5') {
    if (!RoundedUp(shown.digits)) {
      shown.digits.assign(1, '1');  // not = "1": GCC 12 at -O3 warns falsely (-Wrestrict)
      ++shown.exponent;
    }
  } else {
    shown.digits.erase(shown.digits.find_last_not_of('0') + 1);
  }
  return shown;
}

std::string CountToText(Extended x) {
  const DecimalForm shown = ShownDigits(EighteenDigits(x));
  switch (shown.kind) {
    case DecimalForm::Kind::Infinity:
      return "INF";
    case DecimalForm::Kind::NaN:
      return "NAN";
    case DecimalForm::Kind::Number:
      break;
  }
  return shown.exponent <= kPrecision ? FixedText(shown) : ScientificText(shown);
}
