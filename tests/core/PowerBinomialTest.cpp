// Power and Binomial on their own: exact results, the rounding from m = 63 on, and where they
// overflow.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "core/2-counting/Surjections.h"
#include "tests/support/ExtendedFromMpfr.h"
#include "tests/support/ExtendedText.h"
#include "tests/support/ExtendedValues.h"
#include "tests/support/RowName.h"

namespace {

constexpr std::int32_t kLargestInteger = std::numeric_limits<std::int32_t>::max();
// Its negation does not fit the type, so it also covers code that would flip the sign of an
// exponent or count.
constexpr std::int32_t kSmallestInteger = std::numeric_limits<std::int32_t>::min();

// What CountOutcome gives for a call that overflows; other results are compared through their
// ExtendedText.
const std::string kOverflow = "EOverflow";

// One call of Power and its expected outcome, either the text of the exact value or kOverflow.
struct PowerCase {
  const char* name;
  Extended x;
  std::int32_t n;
  std::string outcome;
};

std::ostream& operator<<(std::ostream& out, const PowerCase& row) { return out << row.name; }

class PowerTest : public testing::TestWithParam<PowerCase> {};

TEST_P(PowerTest, GivesItsValueOrOverflows) {
  const PowerCase& row = GetParam();
  // The call is wrapped in a lambda so that it runs inside CountOutcome, which can then turn an
  // overflow into text.
  EXPECT_EQ(CountOutcome([&] { return Power(row.x, row.n); }), row.outcome)
      << row.name << ": Power(" << ExtendedText(row.x) << ", " << row.n << ")";
}

// Exponents below 1 give 1, even for base 0. Power squares the base once per binary digit of the
// exponent: 8191 has thirteen digits and ends at 2^8192, which fits, while 8192 to 16383 have
// fourteen and reach 2^16384, which does not. Base 1 survives the largest exponent because its
// squares stay 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PowerTest,
    testing::Values(
        PowerCase{"ThreeToTheFifth", Extended(3), 5, ExtendedText(Extended(243))},
        PowerCase{"ZeroExponentGivesOne", Extended(7), 0, ExtendedText(Extended(1))},
        PowerCase{"NegativeExponentGivesOne", Extended(7), -1, ExtendedText(Extended(1))},
        PowerCase{"SmallestExponentGivesOne", Extended(0), kSmallestInteger,
                  ExtendedText(Extended(1))},
        PowerCase{"OneToTheLargestExponent", Extended(1), kLargestInteger,
                  ExtendedText(Extended(1))},
        PowerCase{"NegativeBase", Extended(-2), 3, ExtendedText(Extended(-8))},
        PowerCase{"FractionalBase", NearestExtended("0.5"), 3,
                  ExtendedText(NearestExtended("0.125"))},
        PowerCase{"LargestPowerOfTwoBelow8192Bits", Extended(2), 8191,
                  ExtendedText(values::PowerOfTwo(8191))},
        // 2^8192 fits, but the unused last squaring forms 2^16384.
        PowerCase{"LastSquaringOverflows", Extended(2), 8192, kOverflow},
        PowerCase{"LastSquaringOverflowsUpTo16383", Extended(2), 16383, kOverflow},
        PowerCase{"LargestBaseAndExponent", Extended(kLargestInteger), kLargestInteger, kOverflow}),
    RowName());

// One call of Binomial, with the outcome written as in PowerCase.
struct BinomialCase {
  const char* name;
  std::int32_t m;
  std::int32_t k;
  std::string outcome;
};

std::ostream& operator<<(std::ostream& out, const BinomialCase& row) { return out << row.name; }

class BinomialTest : public testing::TestWithParam<BinomialCase> {};

TEST_P(BinomialTest, GivesItsValueOrOverflows) {
  const BinomialCase& row = GetParam();
  EXPECT_EQ(CountOutcome([&] { return Binomial(row.m, row.k); }), row.outcome)
      << row.name << ": Binomial(" << row.m << ", " << row.k << ")";
}

// Step k multiplies by m - k + 1 and then divides by k, so the product may round or overflow
// although the quotient would fit. At 63 and 29 the product 22025790143146910295 is odd and above
// 2^64, where values lie 2 apart; it rounds to ...296, and the quotient ends 0.0625 above the
// exact integer. At 16379 the factor 8251 of step 8129 causes the overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, BinomialTest,
    testing::Values(
        BinomialCase{"ZeroStepsGiveOne", 10, 0, ExtendedText(Extended(1))},
        BinomialCase{"NegativeKGivesOne", 10, -1, ExtendedText(Extended(1))},
        BinomialCase{"SmallestKGivesOne", kSmallestInteger, kSmallestInteger,
                     ExtendedText(Extended(1))},
        BinomialCase{"FiveChooseTwo", 5, 2, ExtendedText(Extended(10))},
        BinomialCase{"ExactAt62", 62, 31, ExtendedText(Extended(465428353255261088))},
        BinomialCase{"ExactAt63Choose28", 63, 28, ExtendedText(Extended(629308289804197437))},
        // 629308289804197437 * 35 needs 65 bits and is rounded before the division by 29.
        BinomialCase{"RoundedAt63Choose29", 63, 29,
                     ExtendedText(NearestExtended("759510004936100355.0625"))},
        BinomialCase{"ProductOfStep8129Overflows", 16379, 8129, kOverflow}),
    RowName());

}  // namespace
