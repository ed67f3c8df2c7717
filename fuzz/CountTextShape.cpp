// Checks a count text by its form alone (alphabet, length, fixed or scientific layout) and by
// reading it back: a fixed text is the value rounded to a whole number, a scientific one the
// value to fifteen significant digits.
#include "fuzz/CountTextShape.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/1-extended/ExtendedFormat.h"

namespace fuzz {

namespace {

constexpr std::size_t kLongestText = 22;
constexpr std::size_t kMostDigits = 15;
constexpr long kSmallestScientificExponent = 15;
constexpr long kLargestScientificExponent = 4932;
// Stage 1's eighteen digits and the roundings of its scaling leave a little more than half a
// unit in the last shown place.
constexpr long double kWholeTolerance = 0.5L + 1e-3L;
constexpr long double kRelativeTolerance = 5.01e-15L;

// The value's magnitude near enough for reading a text back: the fields scaled in long double,
// whatever format long double has.
long double ApproximateMagnitude(Extended x) {
  const int field = x.ExponentField();
  return std::ldexp(static_cast<long double>(x.Significand()),
                    (field == 0 ? 1 : field) - ExtendedFormat::kBias - 63);
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string FixedProblem(long double magnitude, std::string_view digits) {
  if (digits.size() > kMostDigits) return "more than 15 digits in the fixed form";
  if (digits.size() > 1 && digits.front() == '0') return "leading zero";
  const long double shown = std::strtold(std::string(digits).c_str(), nullptr);
  if (std::fabs(shown - magnitude) > kWholeTolerance) return "not the value's whole number";
  return "";
}

std::string ScientificProblem(long double magnitude, std::string_view number, char decimalSymbol) {
  const std::size_t mark = number.find('E');
  const std::string_view significand = number.substr(0, mark);
  const std::string_view exponent = number.substr(mark + 1);
  if (!AllDigits(exponent) || exponent.front() == '0') return "malformed exponent";
  const long power = std::strtol(std::string(exponent).c_str(), nullptr, 10);
  if (power < kSmallestScientificExponent || power > kLargestScientificExponent) {
    return "exponent out of range";
  }
  if (significand.empty() || significand.front() < '1' || significand.front() > '9') {
    return "first digit not 1 to 9";
  }
  std::string plain(1, significand.front());
  if (significand.size() > 1) {
    const std::string_view fraction = significand.substr(2);
    if (significand[1] != decimalSymbol || !AllDigits(fraction)) return "malformed fraction";
    if (fraction.size() > kMostDigits - 1) return "more than 15 significant digits";
    if (fraction.back() == '0') return "fraction ends in 0";
    plain += "." + std::string(fraction);
  }
  const long double shown = std::strtold((plain + "e" + std::string(exponent)).c_str(), nullptr);
  if (std::fabs(shown - magnitude) > kRelativeTolerance * shown) return "not the value's digits";
  return "";
}

}  // namespace

std::string CountTextProblem(Extended x, const std::string& text, char decimalSymbol) {
  const bool special = x.ExponentField() == ExtendedFormat::kSpecialField;
  const bool infinite = special && x.Significand() == ExtendedFormat::kIntegerBit;
  if (infinite) return text == "INF" ? "" : "an infinity must read INF";
  if (special) return text == "NAN" ? "" : "a NaN must read NAN";
  if (text.empty() || text.size() > kLongestText) return "length not 1 to 22";
  std::string_view number = text;
  if (number.starts_with('-')) {
    if (!x.Negative()) return "minus sign on a value that is not negative";
    number.remove_prefix(1);
  }
  const long double magnitude = ApproximateMagnitude(x);
  if (number.find('E') != std::string_view::npos) {
    if (magnitude < 999999999999999.49L) return "scientific form below 10^15";
    return ScientificProblem(magnitude, number, decimalSymbol);
  }
  if (!AllDigits(number)) return "fixed form with a character other than a digit";
  if (magnitude > 999999999999999.51L) return "fixed form from 10^15 on";
  // The minus sign shows from a magnitude of 0.1 on, where the fixed form may read -0.
  if (x.Negative() && magnitude >= 0.1000001L && !text.starts_with('-')) {
    return "no minus sign on a negative value of 0.1 or more";
  }
  if (magnitude < 0.0999999L && text.starts_with('-')) return "minus sign below 0.1";
  return FixedProblem(magnitude, number);
}

}  // namespace fuzz
