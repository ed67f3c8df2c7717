// The reference's count text reproduces the documented texts, stage by stage where a stage
// decides the outcome.
#include <gtest/gtest.h>

#include "tests/reference/ExtendedBits.h"
#include "tests/reference/RealText.h"
#include "tests/reference/ReferenceCountText.h"
#include "tests/support/ExtendedValues.h"

namespace reference {
namespace {

// Checks the reference count text against tables of fixed values. One table runs each value
// through CountText as a whole; the other compares the Decimal after EighteenDigits and again
// after ShownDigits, so a failure shows which stage went wrong. Values come from integers, from
// decimal literals through Nearest, or from bit patterns where the encoding itself matters.
struct TextCase {
  const char* name;
  Extended value;
  const char* text;
};

using values::Negated;
using values::NextTowardZero;

// A 64-bit significand has room for every std::int64_t, so the integer rows need no rounding on
// the way in.
Extended Whole(std::int64_t n) { return Extended(n); }

// Many rows sit on either side of a rounding edge. The largest value below 0.5 scales to about
// 499999999999999999.97, which stage 1 rounds to 500000000000000000, so stage 2 sees a half and
// the text is "1". For -0.1 the scaled value reaches 10^18, which raises the exponent from -1 to 0
// and keeps the sign, giving "-0"; -0.09 stays at -1 and gives "0".
const TextCase kTextCases[] = {
    {"zero", values::kZero, "0"},
    {"negative zero", values::kNegativeZero, "0"},
    {"seven", Whole(7), "7"},
    {"one hundred fifty", Whole(150), "150"},
    {"fifteen digits", Whole(123456789012345), "123456789012345"},
    {"largest fifteen-digit number", Whole(999999999999999), "999999999999999"},
    {"just below the tie of stage 2", Nearest("999999999999999.4994"), "999999999999999"},
    {"stage 1 rounds up to ...500", Nearest("999999999999999.4995"), "1E15"},
    {"half above 15 nines", Nearest("999999999999999.5"), "1E15"},
    {"10^15", Nearest("1e15"), "1E15"},
    {"10^15 + 1", Whole(1000000000000001), "1E15"},
    {"10^15 + 5 rounds away from zero", Whole(1000000000000005), "1.00000000000001E15"},
    {"sixteen digits", Whole(1234567890123456), "1.23456789012346E15"},
    {"seventeen nines", Whole(99999999999999999), "1E17"},
    {"half in the sixteenth digit", Whole(100000000000000050), "1E17"},
    {"eighteen digits", Whole(123456789012345678), "1.23456789012346E17"},
    {"stage 1 tie below", Whole(1000000000000004994), "1E18"},
    {"stage 1 tie to even, then up", Whole(1000000000000004995), "1.00000000000001E18"},
    {"2^64", values::PowerOfTwo(64), "1.84467440737096E19"},
    {"10^20", Nearest("1e20"), "1E20"},
    {"10^4000", Nearest("1e4000"), "1E4000"},
    {"largest finite", values::kLargestFinite, "1.18973149535723E4932"},
    {"0.4", Nearest("0.4"), "0"},
    {"0.5", Nearest("0.5"), "1"},
    {"0.6", Nearest("0.6"), "1"},
    {"largest below 0.5", NextTowardZero(Nearest("0.5")), "1"},
    {"1.25", Nearest("1.25"), "1"},
    {"1.5", Nearest("1.5"), "2"},
    {"2.5", Nearest("2.5"), "3"},
    {"largest below 2.5", NextTowardZero(Nearest("2.5")), "3"},
    {"0.1", Nearest("0.1"), "0"},
    {"0.00001", Nearest("0.00001"), "0"},
    {"smallest normal", values::kSmallestNormal, "0"},
    {"smallest denormal", values::kSmallestDenormal, "0"},
    {"largest denormal", NextTowardZero(values::kSmallestNormal), "0"},
    {"-7", Whole(-7), "-7"},
    {"-2.5", Negated(Nearest("2.5")), "-3"},
    {"-0.5", Negated(Nearest("0.5")), "-1"},
    {"-0.4", Negated(Nearest("0.4")), "-0"},
    {"-0.1", Negated(Nearest("0.1")), "-0"},
    {"-0.09", Negated(Nearest("0.09")), "0"},
    {"negative eighteen digits", Whole(-123456789012345678), "-1.23456789012346E17"},
    {"-10^4000", Negated(Nearest("1e4000")), "-1E4000"},
    {"infinity", values::kInfinity, "INF"},
    {"negative infinity", Negated(values::kInfinity), "INF"},
    {"NaN", values::kQuietNaN, "NAN"},
};

TEST(ReferenceCountText, Texts) {
  for (const TextCase& row : kTextCases) {
    // The bit pattern in the message tells apart neighbouring values, such as 0.5 and the largest
    // value below it, which share the same text.
    EXPECT_EQ(CountText(row.value, '.'), row.text)
        << row.name << " (" << HexPattern(row.value) << ")";
  }
}

TEST(ReferenceCountText, DecimalSymbolOnlyInTheScientificForm) {
  EXPECT_EQ(CountText(Whole(123456789012345678), ','), "1,23456789012346E17");
  // Fifteen digits is the longest fixed form. It shows whole numbers only, so the symbol has no
  // place to appear.
  EXPECT_EQ(CountText(Whole(123456789012345), ','), "123456789012345");
}

// The expected Decimals follow the order of the fields: kind, negative, exponent, digits. Stage 1
// digits are written with all eighteen places, stage 2 digits without trailing zeros.
struct StageCase {
  const char* name;
  Extended value;
  Decimal eighteen;
  Decimal shown;
};

// In the tie row, 1000000000000004995 has nineteen digits, so stage 1 divides by ten and gets
// 100000000000000499.5. The tie goes to the even 100000000000000500, and the 5 now leading the
// three dropped digits lifts the fifteen kept ones to 100000000000001. Had stage 1 rounded down to
// ...499, stage 2 would have left only "1".
const StageCase kStageCases[] = {
    {"stage 1 gives ...500 for ...499.4995",
     Nearest("999999999999999.4995"),
     {Decimal::Kind::Number, false, 15, "999999999999999500"},
     {Decimal::Kind::Number, false, 16, "1"}},
    {"tie at ...499.5 goes to even",
     Whole(1000000000000004995),
     {Decimal::Kind::Number, false, 19, "100000000000000500"},
     {Decimal::Kind::Number, false, 19, "100000000000001"}},
    {"-0.4 keeps its sign",
     Negated(Nearest("0.4")),
     {Decimal::Kind::Number, true, 0, "400000000000000000"},
     {Decimal::Kind::Number, true, 0, ""}},
    {"-0.09 falls below the shown digits",
     Negated(Nearest("0.09")),
     {Decimal::Kind::Number, true, -1, "900000000000000000"},
     {Decimal::Kind::Number, false, 0, ""}},
    {"negative zero", values::kNegativeZero, {}, {}},
    {"seven",
     Whole(7),
     {Decimal::Kind::Number, false, 1, "700000000000000000"},
     {Decimal::Kind::Number, false, 1, "7"}},
};

TEST(ReferenceCountText, Stages) {
  for (const StageCase& row : kStageCases) {
    const Decimal eighteen = EighteenDigits(row.value);
    EXPECT_EQ(eighteen, row.eighteen) << row.name << ": stage 1 " << Describe(eighteen)
                                      << ", expected " << Describe(row.eighteen);
    // Stage 2 works on the computed stage 1 result, not on the expected one, so an error in stage
    // 1 can make both checks fail for the same row.
    const Decimal shown = ShownDigits(eighteen);
    EXPECT_EQ(shown, row.shown) << row.name << ": stage 2 " << Describe(shown) << ", expected "
                                << Describe(row.shown);
  }
}

// With this exponent field the significand alone decides: the integer bit by itself means
// infinity, and one further bit, high or low, means NaN. The quiet pattern also has its sign set,
// which must not put a "-" before the marker.
TEST(ReferenceCountText, NaNPatternsAndInfinity) {
  const ExtendedBits infinity{false, 0x7FFF, 0x8000000000000000ull};
  const ExtendedBits quiet{true, 0x7FFF, 0xC000000000000000ull};
  const ExtendedBits signalling{false, 0x7FFF, 0x8000000000000001ull};
  EXPECT_EQ(CountText(ExtendedFrom(infinity), '.'), "INF");
  EXPECT_EQ(CountText(ExtendedFrom(quiet), '.'), "NAN");
  EXPECT_EQ(CountText(ExtendedFrom(signalling), '.'), "NAN");
}

}  // namespace
}  // namespace reference
