// Power and Binomial on their own: exact results, the rounding from m = 63 on, and where they
// overflow.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "counting/Surjections.h"
#include "tests/support/ExtendedText.h"
#include "tests/support/RowName.h"

namespace {

constexpr std::int32_t kLargestInteger = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSmallestInteger = std::numeric_limits<std::int32_t>::min();

const std::string kOverflow = "EOverflow";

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
  EXPECT_EQ(CountOutcome([&] { return Power(row.x, row.n); }), row.outcome)
      << row.name << ": Power(" << ExtendedText(row.x) << ", " << row.n << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerTest,
    testing::Values(PowerCase{"ThreeToTheFifth", 3, 5, ExtendedText(243)},
                    PowerCase{"ZeroExponentGivesOne", 7, 0, ExtendedText(1)},
                    PowerCase{"NegativeExponentGivesOne", 7, -1, ExtendedText(1)},
                    PowerCase{"SmallestExponentGivesOne", 0, kSmallestInteger, ExtendedText(1)},
                    PowerCase{"OneToTheLargestExponent", 1, kLargestInteger, ExtendedText(1)},
                    PowerCase{"NegativeBase", -2, 3, ExtendedText(-8)},
                    PowerCase{"FractionalBase", 0.5L, 3, ExtendedText(0.125L)},
                    PowerCase{"LargestPowerOfTwoBelow8192Bits", 2, 8191, ExtendedText(0x1p8191L)},
                    // 2^8192 fits, but the unused last squaring forms 2^16384.
                    PowerCase{"LastSquaringOverflows", 2, 8192, kOverflow},
                    PowerCase{"LastSquaringOverflowsUpTo16383", 2, 16383, kOverflow},
                    PowerCase{"LargestBaseAndExponent", kLargestInteger, kLargestInteger,
                              kOverflow}),
    RowName());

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

INSTANTIATE_TEST_SUITE_P(
    Cases, BinomialTest,
    testing::Values(
        BinomialCase{"ZeroStepsGiveOne", 10, 0, ExtendedText(1)},
        BinomialCase{"NegativeKGivesOne", 10, -1, ExtendedText(1)},
        BinomialCase{"SmallestKGivesOne", kSmallestInteger, kSmallestInteger, ExtendedText(1)},
        BinomialCase{"FiveChooseTwo", 5, 2, ExtendedText(10)},
        BinomialCase{"ExactAt62", 62, 31, ExtendedText(465428353255261088.0L)},
        BinomialCase{"ExactAt63Choose28", 63, 28, ExtendedText(629308289804197437.0L)},
        // 629308289804197437 * 35 needs 65 bits and is rounded before the division by 29.
        BinomialCase{"RoundedAt63Choose29", 63, 29, ExtendedText(759510004936100355.0625L)},
        BinomialCase{"ProductOfStep8129Overflows", 16379, 8129, kOverflow}),
    RowName());

}  // namespace
