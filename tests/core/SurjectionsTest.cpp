// The surjection count's values: exact counts, where rounding shows, and the clean state after
// an overflow.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "core/0-errors/Errors.h"
#include "core/2-counting/Surjections.h"
#include "tests/support/ExtendedFromMpfr.h"
#include "tests/support/ExtendedText.h"
#include "tests/support/ExtendedValues.h"
#include "tests/support/RowName.h"

#if SURIETTIVE_EXTENDED_IS_X87
#include <cfenv>
#endif

namespace {

// Checks Surjections against tables of expected values, then against properties that hold over
// ranges of N and M, and last at an overflow. One table compares the whole value through
// ExtendedText, the other only six significant digits, which SixDigits prints with MPFR. The
// overflow tests look at the exception, the status flags and the count that follows.
constexpr std::int32_t kLargestInteger = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSmallestInteger = std::numeric_limits<std::int32_t>::min();

// The expected count is what the rounded arithmetic gives, not always the true number of
// surjections. For 16 onto 16 the row holds 20922789887984, while 16! is 20922789888000.
struct ExactCount {
  const char* name;
  std::int32_t N;
  std::int32_t M;
  Extended count;
};

// For expected values that an integer literal cannot hold or that have a fraction.
Extended Near(const char* decimal) { return NearestExtended(decimal); }

// GoogleTest prints a parameter through this operator, so a failure shows the row's name instead
// of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ExactCount& row) { return out << row.name; }

class ExactCountTest : public testing::TestWithParam<ExactCount> {};

TEST_P(ExactCountTest, GivesTheseBits) {
  const ExactCount& row = GetParam();
  EXPECT_EQ(ExtendedText(Surjections(row.N, row.M)), ExtendedText(row.count))
      << row.name << ": Surjections(" << row.N << ", " << row.M << ")";
}

// The rows at powers of two follow from the 64-bit significand: 2^65 - 2 is 2 * (2^64 - 1) and
// fits exactly, while 2^66 - 2 would need 65 bits and has to round.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExactCountTest,
    testing::Values(
        ExactCount{"ThreeOntoTwo", 3, 2, Extended(6)},
        ExactCount{"FiveOntoThree", 5, 3, Extended(150)},
        ExactCount{"FourOntoFour", 4, 4, Extended(24)}, ExactCount{"OneOntoOne", 1, 1, Extended(1)},
        ExactCount{"FifteenFactorial", 15, 15, Extended(1307674368000)},
        ExactCount{"SixteenFactorialMissesBy16", 16, 16, Extended(20922789887984)},
        ExactCount{"TwentyFactorialRounded", 20, 20, Extended(2432902008140153512)},
        ExactCount{"NoSurjectionYetThree", 15, 17, Extended(3)},
        ExactCount{"NoSurjectionYetFiftyThree", 16, 17, Extended(53)},
        ExactCount{"NegativeAt18", 16, 18, Extended(-378)},
        ExactCount{"NegativeAt21", 13, 21, Extended(-2)},
        ExactCount{"FortyFactorialNegative", 40, 40,
                   Near("-2412554750941625434543176159561790155783361527808")},
        ExactCount{"TwoToThe65MinusTwoExact", 65, 2, Near("36893488147419103230")},
        // 2^66 - 2 lies halfway between 2^66 - 4 and 2^66: the tie goes to the even 2^66.
        ExactCount{"TwoToThe66TieToEven", 66, 2, values::PowerOfTwo(66)},
        ExactCount{"NoTermsForZeroM", 5, 0, values::kZero},
        ExactCount{"NoTermsForNegativeM", 5, -3, values::kZero},
        ExactCount{"NoTermsForSmallestM", 3, kSmallestInteger, values::kZero},
        ExactCount{"OneOntoOneForZeroN", 0, 1, Extended(1)},
        ExactCount{"OneOntoOneForSmallestN", kSmallestInteger, 1, Extended(1)},
        ExactCount{"OneOntoOneForLargestN", kLargestInteger, 1, Extended(1)},
        ExactCount{"ZeroNEvenM", 0, 2, Extended(-1)}, ExactCount{"ZeroNOddM", 0, 3, Extended(1)},
        ExactCount{"NegativeNEvenM", -5, 4, Extended(-1)},
        ExactCount{"ZeroNRoundedBinomialsAt69", 0, 69,
                   Near("0.69865724780709782815169006653377437032759189605712890625")},
        // The -2 is lost in rounding.
        ExactCount{"TwoToThe8191", 8191, 2, values::PowerOfTwo(8191)}),
    RowName());

// Counts that the rules give only to six significant digits.
struct ApproximateCount {
  const char* name;
  std::int32_t N;
  std::int32_t M;
  // Compared as text, so it needs one digit before the point, five after it, and a signed exponent
  // of at least two digits, as in -7.33037e+00.
  const char* sixDigits;  // as %.5e prints it
};

// Expects a finite x. MPFR does the printing because exponents such as e+4926 are far outside the
// range of a double.
std::string SixDigits(Extended x) {
  mpfr_t value;
  // 64 bits hold the whole significand, so the only rounding is the one to six digits.
  mpfr_init2(value, 64);
  const std::uint16_t field = x.ExponentField();
  // The value is the significand times 2^(field - 16383 - 63). For 6 the field is 16385 and the
  // significand 1.5 * 2^63, which gives 1.5 * 2^63 * 2^-61 = 6. A field of zero marks a denormal,
  // which has the same scale as field 1.
  mpfr_set_ui_2exp(value, x.Significand(), (field == 0 ? 1 : field) - 16383 - 63, MPFR_RNDN);
  // The significand carries no sign, so it is applied separately.
  if (x.Negative()) mpfr_neg(value, value, MPFR_RNDN);
  char text[64];
  mpfr_snprintf(text, sizeof text, "%.5RNe", value);
  mpfr_clear(value);
  return text;
}

std::ostream& operator<<(std::ostream& out, const ApproximateCount& row) { return out << row.name; }

class ApproximateCountTest : public testing::TestWithParam<ApproximateCount> {};

TEST_P(ApproximateCountTest, AgreesToSixDigits) {
  const ApproximateCount& row = GetParam();
  const Extended count = Surjections(row.N, row.M);
  EXPECT_EQ(SixDigits(count), row.sixDigits)
      << row.name << ": Surjections(" << row.N << ", " << row.M << ") = " << ExtendedText(count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApproximateCountTest,
    testing::Values(ApproximateCount{"FiftyFactorialSixMillionTimesTooLarge", 50, 50,
                                     "1.88121e+71"},
                    ApproximateCount{"ZeroNNotWholeAt70", 0, 70, "-7.33037e+00"},
                    ApproximateCount{"LargestNForTen", 4095, 10, "1.00000e+4095"},
                    ApproximateCount{"LargestNFor255", 2047, 255, "1.41945e+4926"},
                    ApproximateCount{"ZeroNLargestM", 0, 16378, "2.18721e+4909"},
                    ApproximateCount{"OneNLargestM", 1, 16378, "2.02949e+4911"}),
    RowName());

// Stops at 15 because 16 onto 16 already misses its factorial, as the table of exact counts shows.
TEST(SurjectionsTest, FactorialsUpToFifteenAreExact) {
  std::int64_t factorial = 1;
  for (std::int32_t n = 1; n <= 15; ++n) {
    factorial *= n;
    EXPECT_EQ(ExtendedText(Surjections(n, n)), ExtendedText(Extended(factorial)))
        << "N = M = " << n;
  }
}

// With N below M the terms must cancel to zero: for N = 2 and M = 3 they are 9 - 12 + 3. At M = 17
// rounding breaks this, and the table expects 3 for N = 15.
TEST(SurjectionsTest, NoSurjectionsGiveExactlyZeroUpToSixteen) {
  for (std::int32_t M = 2; M <= 16; ++M) {
    for (std::int32_t N = 1; N < M; ++N) {
      EXPECT_EQ(ExtendedText(Surjections(N, M)), ExtendedText(values::kZero))
          << "N = " << N << ", M = " << M;
    }
  }
}

// M = 18 is left out because the table has a negative count there, -378 for N = 16.
TEST(SurjectionsTest, NoNegativeCountUpToSeventeen) {
  for (std::int32_t M = 1; M <= 17; ++M) {
    for (std::int32_t N = 1; N <= 400; ++N) {
      EXPECT_GE(Surjections(N, M), Extended()) << "N = " << N << ", M = " << M;
    }
  }
}

// With each power equal to 1 the sum is the alternating binomials without the term for zero: 3 - 3
// + 1 = 1 for M = 3, and 1 - 2 = -1 for M = 2. At M = 69 the rounded binomials no longer give a
// whole number.
TEST(SurjectionsTest, NonPositiveNAlternatesUpTo68) {
  for (const std::int32_t N : {0, -1, -5, kSmallestInteger}) {
    for (std::int32_t M = 1; M <= 68; ++M) {
      const Extended expected(M % 2 == 1 ? 1 : -1);
      EXPECT_EQ(ExtendedText(Surjections(N, M)), ExtendedText(expected))
          << "N = " << N << ", M = " << M;
    }
  }
}

// N = 8192 is the first value past the TwoToThe8191 row, so the two together fix where M = 2
// begins to overflow.
TEST(SurjectionsTest, OverflowRaisesItsMessage) {
  try {
    Surjections(8192, 2);
    // Without this the test would pass when nothing is thrown.
    FAIL() << "Surjections(8192, 2) returned instead of overflowing";
  } catch (const EMathError& error) {
    EXPECT_EQ(error.Message(), "Floating point overflow");
    // The handler catches the base class by reference, which keeps the dynamic type, so the cast
    // can tell an EOverflow from another EMathError.
    EXPECT_NE(dynamic_cast<const EOverflow*>(&error), nullptr) << "not an EOverflow";
  }
}

#if SURIETTIVE_EXTENDED_IS_X87
TEST(SurjectionsTest, OverflowLeavesNoStatusFlags) {
  // Flags raised before the call show that the overflow path clears those already set, not just
  // its own.
  std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
  EXPECT_THROW(Surjections(100000, 1000), EOverflow);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << "status flags left after the overflow";
}
#endif

// Repeats the smallest table row straight after an overflow, so state left behind by the abandoned
// count would show as a result other than 6.
TEST(SurjectionsTest, CountAfterAnOverflowStartsClean) {
  EXPECT_THROW(Surjections(8192, 2), EOverflow);
  EXPECT_EQ(ExtendedText(Surjections(3, 2)), ExtendedText(Extended(6)));
}

}  // namespace
