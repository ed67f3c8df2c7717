// The text of a count: whole numbers, the scientific form, rounding of halves and near-ties,
// tiny and special values, and the eighteen digits of the first stage.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/3-text/CountToText.h"
#include "tests/support/ExtendedFromMpfr.h"
#include "tests/support/ExtendedText.h"
#include "tests/support/ExtendedValues.h"
#include "tests/support/RowName.h"

namespace {

using namespace values;

// Whole numbers are exact; a decimal fraction or power of ten stands for the nearest value.
Extended Whole(std::int64_t n) { return Extended(n); }
// Takes the decimal as text because a double literal would be rounded first: near 10^15 doubles
// lie 0.125 apart, so 999999999999999.4995 would already have become the half.
Extended Near(const char* decimal) { return NearestExtended(decimal); }

// One value and the exact text CountToText must give for it.
struct Shown {
  const char* name;
  Extended value;
  const char* text;
};

std::ostream& operator<<(std::ostream& out, const Shown& row) { return out << row.name; }

class CountToTextTest : public testing::TestWithParam<Shown> {};

// The message adds ExtendedText of the value, since neighbouring values can share one shown text.
TEST_P(CountToTextTest, ShowsThisText) {
  const Shown& row = GetParam();
  EXPECT_EQ(CountToText(row.value), row.text) << row.name << ": " << ExtendedText(row.value);
}

// These rows surround the change from plain digits to the scientific form at 10^15. Rounding
// happens twice, first to eighteen digits and then to the shown ones: ...999.4994 becomes
// ...999.499 and rounds down, while ...999.4995 becomes ...999.500 and rounds up to 1E15.
const std::vector<Shown> kWholeNumbers = {
    {"Zero", kZero, "0"},
    {"NegativeZero", kNegativeZero, "0"},
    {"Seven", Whole(7), "7"},
    {"OneHundredFifty", Whole(150), "150"},
    {"FifteenDigits", Whole(123456789012345), "123456789012345"},
    {"LargestFixed", Whole(999999999999999), "999999999999999"},
    {"JustBelowHalfPastLargestFixed", Near("999999999999999.4994"), "999999999999999"},
    // The first stage rounds this one to ...500, and the half then rounds up.
    {"NearTieRoundedUpToTenToThe15", Near("999999999999999.4995"), "1E15"},
    {"HalfPastLargestFixed", Near("999999999999999.5"), "1E15"},
    {"MinusSeven", Whole(-7), "-7"},
    {"MinusFiveDigits", Whole(-12345), "-12345"},
};

// The mantissa keeps at most fifteen digits, drops trailing zeros, and the exponent has no plus
// sign. In 1000000000000005 the sixteenth digit is a half and rounds up to 1.00000000000001E15; in
// 99999999999999999 the carry runs through all digits and gives 1E17.
const std::vector<Shown> kScientific = {
    {"TenToThe15", Near("1e15"), "1E15"},
    {"TenToThe15PlusOne", Whole(1000000000000001), "1E15"},
    {"TenToThe15PlusFive", Whole(1000000000000005), "1.00000000000001E15"},
    {"SixteenDigits", Whole(1234567890123456), "1.23456789012346E15"},
    {"SeventeenNines", Whole(99999999999999999), "1E17"},
    {"HalfUnitOfFifteenthDigit", Whole(100000000000000050), "1E17"},
    {"EighteenDigits", Whole(123456789012345678), "1.23456789012346E17"},
    {"BelowNearTieAt10To18", Whole(1000000000000004994), "1E18"},
    // The first stage rounds the tie at ...499.5 to the even ...500.
    {"NearTieAt10To18", Whole(1000000000000004995), "1.00000000000001E18"},
    {"TwoToThe64", PowerOfTwo(64), "1.84467440737096E19"},
    {"TenToThe20", Near("1e20"), "1E20"},
    {"TenToThe4000", Near("1e4000"), "1E4000"},
    {"LargestFinite", kLargestFinite, "1.18973149535723E4932"},
    {"TwentyFactorialCount", Whole(2432902008140153512), "2.43290200814015E18"},
    {"MinusEighteenDigits", Whole(-123456789012345678), "-1.23456789012346E17"},
    {"MinusTenToThe4000", Negated(Near("1e4000")), "-1E4000"},
    {"MinusLargestFinite", Negated(kLargestFinite), "-1.18973149535723E4932"},
};

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The largest value below 0.5 also
// gives 1, because its eighteen digits are already 500000000000000000. A negative value that
// rounds to zero keeps its sign down to -0.1, whose decimal exponent is 0; -0.09 has exponent -1
// and gives a plain 0.
const std::vector<Shown> kFractions = {
    {"PointFour", Near("0.4"), "0"},
    {"Half", Near("0.5"), "1"},
    {"PointSix", Near("0.6"), "1"},
    {"LargestBelowHalf", NextTowardZero(Near("0.5")), "1"},
    {"OneAndAQuarter", Near("1.25"), "1"},
    {"OneAndAHalf", Near("1.5"), "2"},
    {"TwoAndAHalf", Near("2.5"), "3"},
    {"LargestBelowTwoAndAHalf", NextTowardZero(Near("2.5")), "3"},
    {"PointOne", Near("0.1"), "0"},
    {"TenToTheMinus5", Near("0.00001"), "0"},
    {"MinusTwoAndAHalf", Negated(Near("2.5")), "-3"},
    {"MinusHalf", Negated(Near("0.5")), "-1"},
    {"MinusPointFourKeepsItsSign", Negated(Near("0.4")), "-0"},
    {"MinusPointOneKeepsItsSign", Negated(Near("0.1")), "-0"},
    {"MinusPointZeroNineLosesItsSign", Negated(Near("0.09")), "0"},
};

// The sign is lost for tiny values, infinities and NaNs alike. The last three rows are built from
// sign, exponent and significand: the pseudo-infinity and the unnormal lack the leading integer
// bit that their exponents require and show as NAN, while the pseudo-denormal has that bit set
// with exponent 0 and counts as a tiny value.
const std::vector<Shown> kTinyAndSpecial = {
    {"SmallestNormal", kSmallestNormal, "0"},
    {"MinusSmallestNormal", Negated(kSmallestNormal), "0"},
    {"SmallestDenormal", kSmallestDenormal, "0"},
    {"LargestDenormal", NextTowardZero(kSmallestNormal), "0"},
    {"MinusDenormal", Negated(kSmallestDenormal), "0"},
    {"TenToTheMinus4000", Near("1e-4000"), "0"},
    {"Infinity", kInfinity, "INF"},
    {"MinusInfinity", Negated(kInfinity), "INF"},
    {"QuietNaN", kQuietNaN, "NAN"},
    {"MinusQuietNaN", Negated(kQuietNaN), "NAN"},
    {"SignallingNaN", kSignallingNaN, "NAN"},
    // Patterns that no arithmetic forms.
    {"PseudoInfinity", Fields(false, 0x7FFF, 0), "NAN"},
    {"PseudoDenormal", Fields(false, 0x0000, 0x8000000000000001), "0"},
    {"Unnormal", Fields(false, 0x4000, 0x4000000000000000), "NAN"},
};

// Each table gets its own prefix, so row names need to be unique only within a table.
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
  // Always eighteen digits, padded with zeros, with the decimal point standing before the first.
  const char* digits;
  // Power of ten that scales 0.digits back to the value: 7 is 0.7 * 10^1, 1000 is 0.1 * 10^4, and
  // 0.4 has exponent 0.
  int exponent;
};

std::ostream& operator<<(std::ostream& out, const Eighteen& row) { return out << row.name; }

class EighteenDigitsTest : public testing::TestWithParam<Eighteen> {};

TEST_P(EighteenDigitsTest, GivesTheseDigits) {
  const Eighteen& row = GetParam();
  const DecimalForm form = EighteenDigits(row.value);
  // Digits and exponent are joined into one text, so a failure shows both; a wrong exponent
  // estimate can disturb either.
  EXPECT_EQ(form.digits + "E" + std::to_string(form.exponent),
            row.digits + std::string("E") + std::to_string(row.exponent))
      << row.name << ": " << ExtendedText(row.value);
}

// This stage rounds ties to even, unlike the later rounding to the shown digits:
// 1000000000000004995 has nineteen digits, and dropping the final 5 turns ...499 into the even
// ...500. For 2^64 = 18446744073709551616 the dropped 16 is below half, so the digits end in
// ...516.
INSTANTIATE_TEST_SUITE_P(
    Cases, EighteenDigitsTest,
    testing::Values(
        Eighteen{"Seven", Whole(7), "700000000000000000", 1},
        // The exponent estimate for 1000 is one too small; the eighteen digits correct it.
        Eighteen{"EstimateOneTooSmall", Whole(1000), "100000000000000000", 4},
        Eighteen{"NearTieBelowTenToThe15", Near("999999999999999.4995"), "999999999999999500", 15},
        Eighteen{"TieToEvenAt10To18", Whole(1000000000000004995), "100000000000000500", 19},
        Eighteen{"TwoToThe64", PowerOfTwo(64), "184467440737095516", 20},
        // Its nineteen digits end in ...765; the tenth of that, ...176.5, rounds to even.
        Eighteen{"LargestFinite", kLargestFinite, "118973149535723176", 4933},
        Eighteen{"PointFour", Near("0.4"), "400000000000000000", 0}),
    RowName());

}  // namespace
