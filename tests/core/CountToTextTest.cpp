// The text of a count: whole numbers, the scientific form, rounding of halves and near-ties,
// tiny and special values, and the eighteen digits of the first stage.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ExtendedText.h"
#include "tests/support/RowName.h"
#include "text/CountToText.h"

namespace {

using Limits = std::numeric_limits<Extended>;

// An Extended value from its fields as they lie in memory: also the patterns arithmetic never
// forms.
Extended FromFields(std::uint16_t signAndExponent, std::uint64_t significand) {
  Extended x = 0;
  std::memcpy(&x, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&x) + sizeof significand, &signAndExponent,
              sizeof signAndExponent);
  return x;
}

struct Shown {
  const char* name;
  Extended value;
  const char* text;
};

std::ostream& operator<<(std::ostream& out, const Shown& row) { return out << row.name; }

class CountToTextTest : public testing::TestWithParam<Shown> {};

TEST_P(CountToTextTest, ShowsThisText) {
  const Shown& row = GetParam();
  EXPECT_EQ(CountToText(row.value), row.text) << row.name << ": " << ExtendedText(row.value);
}

const std::vector<Shown> kWholeNumbers = {
    {"Zero", 0.0L, "0"},
    {"NegativeZero", -0.0L, "0"},
    {"Seven", 7, "7"},
    {"OneHundredFifty", 150, "150"},
    {"FifteenDigits", 123456789012345, "123456789012345"},
    {"LargestFixed", 999999999999999, "999999999999999"},
    {"JustBelowHalfPastLargestFixed", 999999999999999.4994L, "999999999999999"},
    // The first stage rounds this one to ...500, and the half then rounds up.
    {"NearTieRoundedUpToTenToThe15", 999999999999999.4995L, "1E15"},
    {"HalfPastLargestFixed", 999999999999999.5L, "1E15"},
    {"MinusSeven", -7, "-7"},
    {"MinusFiveDigits", -12345, "-12345"},
};

const std::vector<Shown> kScientific = {
    {"TenToThe15", 1e15L, "1E15"},
    {"TenToThe15PlusOne", 1e15L + 1, "1E15"},
    {"TenToThe15PlusFive", 1e15L + 5, "1.00000000000001E15"},
    {"SixteenDigits", 1234567890123456, "1.23456789012346E15"},
    {"SeventeenNines", 99999999999999999, "1E17"},
    {"HalfUnitOfFifteenthDigit", 100000000000000050, "1E17"},
    {"EighteenDigits", 123456789012345678, "1.23456789012346E17"},
    {"BelowNearTieAt10To18", 1000000000000004994, "1E18"},
    // The first stage rounds the tie at ...499.5 to the even ...500.
    {"NearTieAt10To18", 1000000000000004995, "1.00000000000001E18"},
    {"TwoToThe64", 0x1p64L, "1.84467440737096E19"},
    {"TenToThe20", 1e20L, "1E20"},
    {"TenToThe4000", 1e4000L, "1E4000"},
    {"LargestFinite", Limits::max(), "1.18973149535723E4932"},
    {"TwentyFactorialCount", 2432902008140153512, "2.43290200814015E18"},
    {"MinusEighteenDigits", -123456789012345678, "-1.23456789012346E17"},
    {"MinusTenToThe4000", -1e4000L, "-1E4000"},
    {"MinusLargestFinite", -Limits::max(), "-1.18973149535723E4932"},
};

const std::vector<Shown> kFractions = {
    {"PointFour", 0.4L, "0"},
    {"Half", 0.5L, "1"},
    {"PointSix", 0.6L, "1"},
    {"LargestBelowHalf", std::nextafter(0.5L, 0.0L), "1"},
    {"OneAndAQuarter", 1.25L, "1"},
    {"OneAndAHalf", 1.5L, "2"},
    {"TwoAndAHalf", 2.5L, "3"},
    {"LargestBelowTwoAndAHalf", std::nextafter(2.5L, 0.0L), "3"},
    {"PointOne", 0.1L, "0"},
    {"TenToTheMinus5", 0.00001L, "0"},
    {"MinusTwoAndAHalf", -2.5L, "-3"},
    {"MinusHalf", -0.5L, "-1"},
    {"MinusPointFourKeepsItsSign", -0.4L, "-0"},
    {"MinusPointOneKeepsItsSign", -0.1L, "-0"},
    {"MinusPointZeroNineLosesItsSign", -0.09L, "0"},
};

const std::vector<Shown> kTinyAndSpecial = {
    {"SmallestNormal", Limits::min(), "0"},
    {"MinusSmallestNormal", -Limits::min(), "0"},
    {"SmallestDenormal", Limits::denorm_min(), "0"},
    {"LargestDenormal", std::nextafter(Limits::min(), 0.0L), "0"},
    {"MinusDenormal", -Limits::denorm_min(), "0"},
    {"TenToTheMinus4000", 1e-4000L, "0"},
    {"Infinity", Limits::infinity(), "INF"},
    {"MinusInfinity", -Limits::infinity(), "INF"},
    {"QuietNaN", Limits::quiet_NaN(), "NAN"},
    {"MinusQuietNaN", -Limits::quiet_NaN(), "NAN"},
    {"SignallingNaN", Limits::signaling_NaN(), "NAN"},
    // Patterns that no arithmetic forms.
    {"PseudoInfinity", FromFields(0x7FFF, 0), "NAN"},
    {"PseudoDenormal", FromFields(0x0000, 0x8000000000000001), "0"},
    {"Unnormal", FromFields(0x4000, 0x4000000000000000), "NAN"},
};

INSTANTIATE_TEST_SUITE_P(WholeNumbers, CountToTextTest, testing::ValuesIn(kWholeNumbers),
                         RowName());
INSTANTIATE_TEST_SUITE_P(Scientific, CountToTextTest, testing::ValuesIn(kScientific), RowName());
INSTANTIATE_TEST_SUITE_P(Fractions, CountToTextTest, testing::ValuesIn(kFractions), RowName());
INSTANTIATE_TEST_SUITE_P(TinyAndSpecial, CountToTextTest, testing::ValuesIn(kTinyAndSpecial),
                         RowName());

// The first stage on its own: eighteen digits and the decimal exponent.
struct Eighteen {
  const char* name;
  Extended value;
  const char* digits;
  int exponent;
};

std::ostream& operator<<(std::ostream& out, const Eighteen& row) { return out << row.name; }

class EighteenDigitsTest : public testing::TestWithParam<Eighteen> {};

TEST_P(EighteenDigitsTest, GivesTheseDigits) {
  const Eighteen& row = GetParam();
  const DecimalForm form = EighteenDigits(row.value);
  EXPECT_EQ(form.digits + "E" + std::to_string(form.exponent),
            row.digits + std::string("E") + std::to_string(row.exponent))
      << row.name << ": " << ExtendedText(row.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EighteenDigitsTest,
    testing::Values(
        Eighteen{"Seven", 7, "700000000000000000", 1},
        // The exponent estimate for 1000 is one too small; the eighteen digits correct it.
        Eighteen{"EstimateOneTooSmall", 1000, "100000000000000000", 4},
        Eighteen{"NearTieBelowTenToThe15", 999999999999999.4995L, "999999999999999500", 15},
        Eighteen{"TieToEvenAt10To18", 1000000000000004995, "100000000000000500", 19},
        Eighteen{"TwoToThe64", 0x1p64L, "184467440737095516", 20},
        // Its nineteen digits end in ...765; the tenth of that, ...176.5, rounds to even.
        Eighteen{"LargestFinite", Limits::max(), "118973149535723176", 4933},
        Eighteen{"PointFour", 0.4L, "400000000000000000", 0}),
    RowName());

}  // namespace
