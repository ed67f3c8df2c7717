// The surjection count's values: exact counts, where rounding shows, and the clean state after
// an overflow.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "counting/Errors.h"
#include "counting/Surjections.h"
#include "tests/support/ExtendedText.h"
#include "tests/support/RowName.h"

namespace {

constexpr std::int32_t kLargestInteger = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSmallestInteger = std::numeric_limits<std::int32_t>::min();

struct ExactCount {
  const char* name;
  std::int32_t N;
  std::int32_t M;
  Extended count;
};

std::ostream& operator<<(std::ostream& out, const ExactCount& row) { return out << row.name; }

class ExactCountTest : public testing::TestWithParam<ExactCount> {};

TEST_P(ExactCountTest, GivesTheseBits) {
  const ExactCount& row = GetParam();
  EXPECT_EQ(ExtendedText(Surjections(row.N, row.M)), ExtendedText(row.count))
      << row.name << ": Surjections(" << row.N << ", " << row.M << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExactCountTest,
    testing::Values(
        ExactCount{"ThreeOntoTwo", 3, 2, 6}, ExactCount{"FiveOntoThree", 5, 3, 150},
        ExactCount{"FourOntoFour", 4, 4, 24}, ExactCount{"OneOntoOne", 1, 1, 1},
        ExactCount{"FifteenFactorial", 15, 15, 1307674368000},
        ExactCount{"SixteenFactorialMissesBy16", 16, 16, 20922789887984},
        ExactCount{"TwentyFactorialRounded", 20, 20, 2432902008140153512},
        ExactCount{"NoSurjectionYetThree", 15, 17, 3},
        ExactCount{"NoSurjectionYetFiftyThree", 16, 17, 53},
        ExactCount{"NegativeAt18", 16, 18, -378}, ExactCount{"NegativeAt21", 13, 21, -2},
        ExactCount{"FortyFactorialNegative", 40, 40,
                   -2412554750941625434543176159561790155783361527808.0L},
        ExactCount{"TwoToThe65MinusTwoExact", 65, 2, 36893488147419103230.0L},
        // 2^66 - 2 lies halfway between 2^66 - 4 and 2^66: the tie goes to the even 2^66.
        ExactCount{"TwoToThe66TieToEven", 66, 2, 0x1p66L},
        ExactCount{"NoTermsForZeroM", 5, 0, +0.0L}, ExactCount{"NoTermsForNegativeM", 5, -3, +0.0L},
        ExactCount{"NoTermsForSmallestM", 3, kSmallestInteger, +0.0L},
        ExactCount{"OneOntoOneForZeroN", 0, 1, 1},
        ExactCount{"OneOntoOneForSmallestN", kSmallestInteger, 1, 1},
        ExactCount{"OneOntoOneForLargestN", kLargestInteger, 1, 1},
        ExactCount{"ZeroNEvenM", 0, 2, -1}, ExactCount{"ZeroNOddM", 0, 3, 1},
        ExactCount{"NegativeNEvenM", -5, 4, -1},
        ExactCount{"ZeroNRoundedBinomialsAt69", 0, 69, 50343560334139873.0L * 0x1p-56L},
        // The -2 is lost in rounding.
        ExactCount{"TwoToThe8191", 8191, 2, 0x1p8191L}),
    RowName());

// Counts that the rules give only to six significant digits.
struct ApproximateCount {
  const char* name;
  std::int32_t N;
  std::int32_t M;
  Extended count;
};

std::ostream& operator<<(std::ostream& out, const ApproximateCount& row) { return out << row.name; }

class ApproximateCountTest : public testing::TestWithParam<ApproximateCount> {};

TEST_P(ApproximateCountTest, AgreesToSixDigits) {
  const ApproximateCount& row = GetParam();
  const Extended count = Surjections(row.N, row.M);
  EXPECT_LT(std::fabs(count / row.count - 1), 5e-6L)
      << row.name << ": Surjections(" << row.N << ", " << row.M << ") = " << ExtendedText(count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApproximateCountTest,
    testing::Values(ApproximateCount{"FiftyFactorialSixMillionTimesTooLarge", 50, 50, 1.88121e71L},
                    ApproximateCount{"ZeroNNotWholeAt70", 0, 70, -7.33037L},
                    ApproximateCount{"LargestNForTen", 4095, 10, 1.00000e4095L},
                    ApproximateCount{"LargestNFor255", 2047, 255, 1.41945e4926L},
                    ApproximateCount{"ZeroNLargestM", 0, 16378, 2.18721e4909L},
                    ApproximateCount{"OneNLargestM", 1, 16378, 2.02949e4911L}),
    RowName());

TEST(SurjectionsTest, FactorialsUpToFifteenAreExact) {
  Extended factorial = 1;
  for (std::int32_t n = 1; n <= 15; ++n) {
    factorial *= n;
    EXPECT_EQ(ExtendedText(Surjections(n, n)), ExtendedText(factorial)) << "N = M = " << n;
  }
}

TEST(SurjectionsTest, NoSurjectionsGiveExactlyZeroUpToSixteen) {
  for (std::int32_t M = 2; M <= 16; ++M) {
    for (std::int32_t N = 1; N < M; ++N) {
      EXPECT_EQ(ExtendedText(Surjections(N, M)), ExtendedText(0)) << "N = " << N << ", M = " << M;
    }
  }
}

TEST(SurjectionsTest, NoNegativeCountUpToSeventeen) {
  for (std::int32_t M = 1; M <= 17; ++M) {
    for (std::int32_t N = 1; N <= 400; ++N) {
      EXPECT_GE(Surjections(N, M), 0) << "N = " << N << ", M = " << M;
    }
  }
}

TEST(SurjectionsTest, NonPositiveNAlternatesUpTo68) {
  for (const std::int32_t N : {0, -1, -5, kSmallestInteger}) {
    for (std::int32_t M = 1; M <= 68; ++M) {
      const Extended expected = M % 2 == 1 ? 1 : -1;
      EXPECT_EQ(ExtendedText(Surjections(N, M)), ExtendedText(expected))
          << "N = " << N << ", M = " << M;
    }
  }
}

TEST(SurjectionsTest, OverflowRaisesItsMessage) {
  try {
    Surjections(8192, 2);
    FAIL() << "Surjections(8192, 2) returned instead of overflowing";
  } catch (const EMathError& error) {
    EXPECT_EQ(error.Message(), "Floating point overflow");
    EXPECT_NE(dynamic_cast<const EOverflow*>(&error), nullptr) << "not an EOverflow";
  }
}

TEST(SurjectionsTest, OverflowLeavesNoStatusFlags) {
  std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
  EXPECT_THROW(Surjections(100000, 1000), EOverflow);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << "status flags left after the overflow";
}

TEST(SurjectionsTest, CountAfterAnOverflowStartsClean) {
  EXPECT_THROW(Surjections(8192, 2), EOverflow);
  EXPECT_EQ(ExtendedText(Surjections(3, 2)), ExtendedText(6));
}

}  // namespace
