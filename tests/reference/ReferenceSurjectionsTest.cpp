// The MPFR reference on its own reproduces the documented counts and overflow sites, so that
// the differential tests compare the core against something known to follow the rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/reference/RealText.h"
#include "tests/reference/ReferenceSurjections.h"

namespace reference {
namespace {

// Pins the MPFR reference to known results: tables of exact values, six-digit values and overflow
// sites, then sweeps over ranges of N and M that check a property in place of listed values. Some
// expected numbers differ from the true counts, since they are what 64-bit significands give after
// rounding, and must not be corrected to the mathematical value. Outcomes are variants, so the
// tests ask which alternative is held before reading it. Counts that run through thousands of
// passes choose RunningProduct for speed, and one test ties that shortcut to the literal
// evaluation.
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();

std::string CountName(std::int32_t N, std::int32_t M) {
  return "Surjections(" + std::to_string(N) + ", " + std::to_string(M) + ")";
}

bool IsValue(const Checked<Real>& outcome, const Real& expected) {
  // An overflow counts as a mismatch here. The alternative is tested first because std::get would
  // throw on the other one.
  return std::holds_alternative<Real>(outcome) && SameValue(std::get<Real>(outcome), expected);
}

struct ExactCount {
  const char* name;
  std::int32_t N;
  std::int32_t M;
  const char* value;
};

// The rows follow the sum as rounded. N = 5, M = 3 is 243 - 3*32 + 3*1 = 150. With 64-bit
// significands 2^65 - 2 is still representable, but just below 2^66 the spacing is 4, so 2^66 - 2
// lies halfway between two neighbours and goes to the even one, 2^66.
const ExactCount kExactCounts[] = {
    {"three onto two", 3, 2, "6"},
    {"five onto three", 5, 3, "150"},
    {"four onto four", 4, 4, "24"},
    {"one onto one", 1, 1, "1"},
    {"four onto three", 4, 3, "36"},
    {"two onto three has none", 2, 3, "0"},
    {"sixteen onto two", 16, 2, "65534"},
    {"fifteen factorial", 15, 15, "1307674368000"},
    {"sixteen factorial less sixteen", 16, 16, "20922789887984"},
    {"twenty onto twenty", 20, 20, "2432902008140153512"},
    {"rounding shows at M 17", 15, 17, "3"},
    {"rounding shows at M 17, N 16", 16, 17, "53"},
    {"negative below the count", 16, 18, "-378"},
    {"negative at M 21", 13, 21, "-2"},
    {"forty onto forty is negative", 40, 40, "-2412554750941625434543176159561790155783361527808"},
    {"2^65 - 2 exact", 65, 2, "36893488147419103230"},
    {"2^66 - 2 ties to even", 66, 2, "73786976294838206464"},
    {"M zero has no terms", 5, 0, "0"},
    {"negative M has no terms", 5, -3, "0"},
    {"smallest M has no terms", kLargest, kSmallest, "0"},
    {"M one, N zero", 0, 1, "1"},
    {"M one, smallest N", kSmallest, 1, "1"},
    {"M one, largest N", kLargest, 1, "1"},
    {"N zero, even M", 0, 2, "-1"},
    {"N zero, odd M", 0, 3, "1"},
    {"negative N, even M", -5, 4, "-1"},
    {"negative N, M two", -3, 2, "-1"},
    {"rounded coefficients at M 69", 0, 69,
     "0.69865724780709782815169006653377437032759189605712890625"},
};

TEST(ReferenceSurjections, ExactCounts) {
  for (const ExactCount& row : kExactCounts) {
    const Checked<Real> outcome = Surjections(row.N, row.M);
    EXPECT_TRUE(IsValue(outcome, Exactly(row.value)))
        << row.name << ": " << CountName(row.N, row.M) << " gave " << Show(outcome) << ", expected "
        << row.value;
  }
}

struct RoundedCount {
  const char* name;
  std::int32_t N;
  std::int32_t M;
  // Literal would need 16378*16377/2, about 134 million multiply-divide pairs, for each row with M
  // = 16378.
  BinomialEvaluation binomial;
  const char* sixDigits;  // as %.5e prints it
};

// The rows that just fit are set by Power's last square, which goes beyond the result: 4095 has 12
// bits, so it is 10^4096, still below 2^16384, and 2047 has 11, which ends at 255^2048.
const RoundedCount kRoundedCounts[] = {
    {"M 70 with N 0", 0, 70, BinomialEvaluation::Literal, "-7.33037e+00"},
    {"fifty onto fifty", 50, 50, BinomialEvaluation::Literal, "1.88121e+71"},
    {"the -2 is lost in 2^8191", 8191, 2, BinomialEvaluation::Literal, "5.45374e+2465"},
    {"base 10 just fits", 4095, 10, BinomialEvaluation::Literal, "1.00000e+4095"},
    {"M 255 just fits", 2047, 255, BinomialEvaluation::Literal, "1.41945e+4926"},
    {"largest M, N 0", 0, 16378, BinomialEvaluation::RunningProduct, "2.18721e+4909"},
    {"largest M, N 1", 1, 16378, BinomialEvaluation::RunningProduct, "2.02949e+4911"},
};

TEST(ReferenceSurjections, RoundedCounts) {
  for (const RoundedCount& row : kRoundedCounts) {
    const Checked<Real> outcome = Surjections(row.N, row.M, row.binomial);
    const std::string shown = std::holds_alternative<Real>(outcome)
                                  ? SignificantText(std::get<Real>(outcome), 6)
                                  : Show(outcome);
    EXPECT_EQ(shown, row.sixDigits) << row.name << ": " << CountName(row.N, row.M);
  }
}

TEST(ReferenceSurjections, TwoTo8191IsExact) {
  Real expected(1);
  // Scaling 1 by a power of two is exact, so this compares the whole value where the table above
  // sees six digits.
  mpfr_mul_2ui(expected.get(), expected.get(), 8191, MPFR_RNDN);
  const Checked<Real> outcome = Surjections(8191, 2);
  EXPECT_TRUE(IsValue(outcome, expected)) << Show(outcome);
}

struct OverflowCase {
  const char* name;
  std::int32_t N;
  std::int32_t M;
  BinomialEvaluation binomial;
  OverflowSite site;
};

// 8192 has 14 bits, so Power's fourteenth square is 2^16384, too large although 2^8192 fits. For
// base 2147483647 the result after nine passes is x^511, near 2^15841, and the tenth product would
// be x^1023. Binomial's step 8129 overflows before its division, while the coefficient itself is
// below 2^16379. With N = 1, the term of pass 8128 is that same product, the coefficient times
// 16379 - 8128 = 8251, so the count stops one pass earlier than with N = 0.
const OverflowCase kOverflowCases[] = {
    {"last squaring of Power",
     8192,
     2,
     BinomialEvaluation::Literal,
     {0, Operation::PowerSquare, 14}},
    {"last squaring for the largest N that 2^N - 2 fits",
     16383,
     2,
     BinomialEvaluation::Literal,
     {0, Operation::PowerSquare, 14}},
    {"Power's product in its tenth pass",
     kLargest,
     kLargest,
     BinomialEvaluation::Literal,
     {0, Operation::PowerProduct, 10}},
    {"term of pass 502",
     1023,
     10000,
     BinomialEvaluation::Literal,
     {502, Operation::TermProduct, 0}},
    {"Binomial at step 8129, N 0",
     0,
     16379,
     BinomialEvaluation::RunningProduct,
     {8129, Operation::BinomialProduct, 8129}},
    {"Binomial at step 8129, N -1",
     -1,
     16379,
     BinomialEvaluation::RunningProduct,
     {8129, Operation::BinomialProduct, 8129}},
    {"term of pass 8128",
     1,
     16379,
     BinomialEvaluation::RunningProduct,
     {8128, Operation::TermProduct, 0}},
    {"term of pass 7920",
     2,
     16378,
     BinomialEvaluation::RunningProduct,
     {7920, Operation::TermProduct, 0}},
};

TEST(ReferenceSurjections, OverflowSites) {
  for (const OverflowCase& row : kOverflowCases) {
    const Checked<Real> outcome = Surjections(row.N, row.M, row.binomial);
    const auto* site = std::get_if<OverflowSite>(&outcome);
    EXPECT_TRUE(site != nullptr && *site == row.site)
        << row.name << ": " << CountName(row.N, row.M) << " gave " << Show(outcome)
        << ", expected overflow at " << Describe(row.site);
  }
}

TEST(ReferenceSurjections, LargestMPassOfTheOverflow) {
  struct Row {
    std::int32_t N;
    std::int32_t pass;
  };
  // N = 1 stops one pass sooner, as its term Binomial(M, 713)*(M - 713) is the product that
  // Binomial forms at step 714. Literal evaluation stays affordable despite the huge M, because
  // only some 255,000 steps come before the overflow.
  for (const Row row : {Row{0, 714}, Row{1, 713}}) {
    const Checked<Real> outcome = Surjections(row.N, kLargest);
    const auto* site = std::get_if<OverflowSite>(&outcome);
    EXPECT_TRUE(site != nullptr && site->pass == row.pass)
        << CountName(row.N, kLargest) << " gave " << Show(outcome) << ", expected pass "
        << row.pass;
  }
}

// The first N that overflows for each M, with the N just below it running to the end.
TEST(ReferenceSurjections, FirstOverflowingN) {
  struct Band {
    std::int32_t firstM;
    std::int32_t lastM;
    std::int32_t firstFailingN;
  };
  // An N of b bits makes Power square up to M^(2^b), so the first failure falls on a power of two:
  // 4096 has 13 bits and 4^8192 = 2^16384 overflows, while 4095 has 12 and 15^4096, near 2^16003,
  // fits.
  for (const Band band :
       {Band{2, 3, 8192}, Band{4, 15, 4096}, Band{16, 255, 2048}, Band{256, 256, 1024}}) {
    for (std::int32_t M = band.firstM; M <= band.lastM; ++M) {
      const auto below = Surjections(band.firstFailingN - 1, M, BinomialEvaluation::RunningProduct);
      const auto at = Surjections(band.firstFailingN, M, BinomialEvaluation::RunningProduct);
      EXPECT_TRUE(std::holds_alternative<Real>(below) && std::holds_alternative<OverflowSite>(at))
          << "M " << M << ": N " << band.firstFailingN - 1 << " gave " << Show(below) << ", N "
          << band.firstFailingN << " gave " << Show(at);
    }
  }
}

TEST(ReferenceSurjections, EveryNFrom8192To16383FailsForMTwo) {
  // These N all have 14 bits and so share the fourteenth square, 2^16384. The stride of 97 takes
  // 85 samples.
  for (std::int32_t N = 8192; N <= 16383; N += 97) {
    EXPECT_TRUE(std::holds_alternative<OverflowSite>(Surjections(N, 2))) << CountName(N, 2);
  }
}

TEST(ReferenceSurjections, M16378IsTheLargestThatRunsToTheEnd) {
  for (const std::int32_t N : {kSmallest, -1, 0, 1}) {
    const auto outcome = Surjections(N, 16378, BinomialEvaluation::RunningProduct);
    EXPECT_TRUE(std::holds_alternative<Real>(outcome)) << CountName(N, 16378) << Show(outcome);
  }
  for (const std::int32_t N : {kSmallest, -1, 0, 1, 2, 3, 100, 5000}) {
    const auto outcome = Surjections(N, 16379, BinomialEvaluation::RunningProduct);
    EXPECT_TRUE(std::holds_alternative<OverflowSite>(outcome)) << CountName(N, 16379);
  }
}

TEST(ReferenceSurjections, NFactorialUpTo15) {
  std::int64_t factorial = 1;
  // The sweep ends at 15, as the table above expects 16 less than 16! for N = M = 16.
  for (std::int32_t N = 1; N <= 15; ++N) {
    factorial *= N;
    const auto outcome = Surjections(N, N);
    EXPECT_TRUE(IsValue(outcome, Real(factorial)))
        << CountName(N, N) << " gave " << Show(outcome) << ", expected " << factorial;
  }
}

TEST(ReferenceSurjections, NoSurjectionOntoALargerSetUpToM16) {
  for (std::int32_t M = 2; M <= 16; ++M) {
    // N starts at 1, since N = 0 gives 1 or -1 and not 0. Beyond M = 16 rounding can leave a
    // remainder: the table expects 3 for N = 15, M = 17.
    for (std::int32_t N = 1; N < M; ++N) {
      const auto outcome = Surjections(N, M);
      EXPECT_TRUE(IsValue(outcome, Real(0))) << CountName(N, M) << " gave " << Show(outcome);
    }
  }
}

TEST(ReferenceSurjections, NoNegativeCountUpToM17) {
  // The sweep cannot simply be widened: N = 16, M = 18 already gives -378.
  for (std::int32_t M = 1; M <= 17; ++M) {
    for (std::int32_t N = 1; N <= 300; ++N) {
      const auto outcome = Surjections(N, M, BinomialEvaluation::RunningProduct);
      EXPECT_TRUE(std::holds_alternative<Real>(outcome) &&
                  mpfr_sgn(std::get<Real>(outcome).get()) >= 0)
          << CountName(N, M) << " gave " << Show(outcome);
    }
  }
}

TEST(ReferenceSurjections, NonPositiveNGivesPlusOrMinusOneUpToM68) {
  for (const std::int32_t N : {kSmallest, -5, -1, 0}) {
    for (std::int32_t M = 1; M <= 68; ++M) {
      const auto outcome = Surjections(N, M);
      // Each power is 1, so the sum is the full alternating row of coefficients, which is 0, less
      // its last term: M = 3 gives 1 - 3 + 3 = 1 and M = 4 gives 1 - 4 + 6 - 4 = -1.
      EXPECT_TRUE(IsValue(outcome, Real(M % 2 == 1 ? 1 : -1)))
          << CountName(N, M) << " gave " << Show(outcome);
    }
  }
}

TEST(ReferenceSurjections, RunningProductMatchesTheLiteralPasses) {
  struct Range {
    std::int32_t firstM;
    std::int32_t lastM;
  };
  const auto agree = [](std::int32_t N, std::int32_t M) {
    const auto literal = Surjections(N, M, BinomialEvaluation::Literal);
    const auto running = Surjections(N, M, BinomialEvaluation::RunningProduct);
    // The indices are compared first so that both std::get calls read the alternative that is
    // held. Sites must match in full, step included: a literal pass repeats steps that succeeded
    // in the pass before, so it can only fail at its new one, j = i.
    const bool same = literal.index() == running.index() &&
                      (std::holds_alternative<Real>(literal)
                           ? SameValue(std::get<Real>(literal), std::get<Real>(running))
                           : std::get<OverflowSite>(literal) == std::get<OverflowSite>(running));
    EXPECT_TRUE(same) << CountName(N, M) << ": literal " << Show(literal) << ", running "
                      << Show(running);
  };
  for (std::int32_t M = -1; M <= 100; ++M) {
    for (const std::int32_t N : {-1, 0, 1, 2, 7, 40, 101, 3000}) agree(N, M);
  }
  agree(1023, 10000);
  agree(0, kLargest);
  agree(1, kLargest);
}

struct BinomialCase {
  const char* name;
  std::int32_t m;
  std::int32_t k;
  const char* value;
};

// In the last row the product 629308289804197437*35 = 22025790143146910295 is odd and above 2^64,
// so 64 bits cannot hold it and it is rounded up by 1. Divided by 29 that is 1/29 too much, which
// rounds to the nearest sixteenth, .0625.
const BinomialCase kBinomialCases[] = {
    {"k zero", 10, 0, "1"},
    {"negative k", 10, -4, "1"},
    {"smallest k", 10, kSmallest, "1"},
    {"exact at m 62", 62, 31, "465428353255261088"},
    {"exact at m 63, k 28", 63, 28, "629308289804197437"},
    {"product rounded before the division", 63, 29, "759510004936100355.0625"},
};

TEST(ReferenceBinomial, Values) {
  for (const BinomialCase& row : kBinomialCases) {
    const Checked<Real> outcome = Binomial(row.m, row.k);
    EXPECT_TRUE(IsValue(outcome, Exactly(row.value)))
        << row.name << ": Binomial(" << row.m << ", " << row.k << ") gave " << Show(outcome)
        << ", expected " << row.value;
  }
}

struct PowerCase {
  const char* name;
  std::int64_t x;
  std::int32_t n;
  const char* value;
};

// An n of 0 or less gives 1 even for base 0. For -2 and n = 3 the first pass leaves -2 and squares
// the base to 4, and the second gives -2*4 = -8.
const PowerCase kPowerCases[] = {
    {"n zero", 7, 0, "1"},
    {"negative n", 7, -3, "1"},
    {"smallest n", 0, kSmallest, "1"},
    {"base one, largest n", 1, kLargest, "1"},
    {"base one, n one", 1, 1, "1"},
    {"three to the fifth", 3, 5, "243"},
    {"negative base", -2, 3, "-8"},
};

TEST(ReferencePower, Values) {
  for (const PowerCase& row : kPowerCases) {
    const Checked<Real> outcome = Power(Real(row.x), row.n);
    EXPECT_TRUE(IsValue(outcome, Exactly(row.value)))
        << row.name << ": Power(" << row.x << ", " << row.n << ") gave " << Show(outcome)
        << ", expected " << row.value;
  }
}

}  // namespace
}  // namespace reference
