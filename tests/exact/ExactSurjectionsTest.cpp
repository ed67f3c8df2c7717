// The exact count's conventions and first rows as literal digits, and identities that check
// larger counts modulo a few primes; every build runs them, so every build computes the same
// digits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/2-exact/ExactSurjections.h"
#include "tests/exact/DigitsModulo.h"
#include "tests/exact/SizeRow.h"

namespace {

using exact::SurjectionCountDigits;
using exact_test::kModuli;
using exact_test::Modulus;

struct Literal {
  const char* name;
  std::uint32_t n, m;
  const char* digits;
};

class LiteralCountTest : public testing::TestWithParam<Literal> {};

TEST_P(LiteralCountTest, PrintsTheDigits) {
  EXPECT_EQ(SurjectionCountDigits(GetParam().n, GetParam().m), GetParam().digits);
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, LiteralCountTest,
    testing::Values(Literal{"EmptyOntoEmpty", 0, 0, "1"}, Literal{"OntoEmpty", 3, 0, "0"},
                    Literal{"EmptyOntoThree", 0, 3, "0"}, Literal{"MoreThanN", 3, 4, "0"},
                    Literal{"OneMoreThanHuge", 100000, 100001, "0"},
                    Literal{"OntoOne", 1000, 1, "1"}, Literal{"OntoTwo", 10, 2, "1022"},
                    Literal{"TwentyOntoTwenty", 20, 20, "2432902008176640000"},
                    Literal{"FortyOntoForty", 40, 40,
                            "815915283247897734345611269596115894272000000000"},
                    Literal{"HundredOntoFifty", 100, 50,
                            "13107964338778994365979800375841681676853229404967134692948169785589"
                            "0715570353287780858050320971215418776083529137078527757461759776334"
                            "76100236044455116800000000000000"}),
    [](const testing::TestParamInfo<Literal>& row) { return std::string(row.param.name); });

// The triangle T(n, k) = k! S(n, k), OEIS A019538, rows 1 to 10.
TEST(SurjectionTriangleTest, FirstTenRows) {
  const std::vector<std::vector<std::string>> rows = {
      {"1"},
      {"1", "2"},
      {"1", "6", "6"},
      {"1", "14", "36", "24"},
      {"1", "30", "150", "240", "120"},
      {"1", "62", "540", "1560", "1800", "720"},
      {"1", "126", "1806", "8400", "16800", "15120", "5040"},
      {"1", "254", "5796", "40824", "126000", "191520", "141120", "40320"},
      {"1", "510", "18150", "186480", "834120", "1905120", "2328480", "1451520", "362880"},
      {"1", "1022", "55980", "818520", "5103000", "16435440", "29635200", "30240000", "16329600",
       "3628800"}};
  for (std::uint32_t n = 1; n <= rows.size(); ++n) {
    for (std::uint32_t k = 1; k <= n; ++k) {
      EXPECT_EQ(SurjectionCountDigits(n, k), rows[n - 1][k - 1]) << "T(" << n << ", " << k << ")";
    }
  }
}

// Counts too long to write out, checked modulo primes against the definition's sum there; for the
// residues' half row, M odd and even with M/2 odd and even.
using exact_test::Size;

class ModularCountTest : public testing::TestWithParam<Size> {};

TEST_P(ModularCountTest, MatchesTheSumModuloPrimes) {
  const auto [n, m] = GetParam();
  const std::string digits = SurjectionCountDigits(n, m);
  ASSERT_TRUE(digits == "0" || digits[0] != '0') << digits;
  for (const Modulus& q : kModuli) {
    EXPECT_EQ(q.OfDigits(digits), q.SurjectionsByTheSum(n, m)) << "modulo " << q.value;
  }
}

// Counts in a word or two, where M^N fits 64 bits (40 onto 3, 15 onto 15) or 128 (80 onto 3,
// 27 onto 26) and just past it, and on both sides of the recurrence's switch to the power sum.
INSTANTIATE_TEST_SUITE_P(Words, ModularCountTest,
                         testing::Values(Size{63, 2}, Size{40, 3}, Size{41, 3}, Size{15, 15},
                                         Size{16, 16}, Size{80, 3}, Size{127, 2}, Size{27, 26},
                                         Size{20, 10}, Size{20, 11}, Size{21, 8}, Size{22, 8}),
                         exact_test::SizeName);

INSTANTIATE_TEST_SUITE_P(Grid, ModularCountTest,
                         testing::Values(Size{64, 2}, Size{64, 3}, Size{64, 63}, Size{200, 7},
                                         Size{200, 100}, Size{257, 128}, Size{257, 129},
                                         Size{1000, 2}, Size{1000, 30}, Size{1000, 499},
                                         Size{1000, 500}, Size{1000, 502}, Size{1000, 997},
                                         Size{2000, 1000}, Size{3000, 17}, Size{12000, 4000}),
                         exact_test::SizeName);

// Surj(N, N) = N!, Surj(N, N-1) = C(N, 2) (N-1)!, and, as every function from an N-set into a
// K-set is onto one subset of it, sum over M of C(K, M) Surj(N, M) = K^N.
TEST(SurjectionIdentityTest, NOntoNIsTheFactorial) {
  for (std::uint32_t n : {150u, 1000u, 3000u}) {
    const std::string digits = SurjectionCountDigits(n, n);
    for (const Modulus& q : kModuli) {
      EXPECT_EQ(q.OfDigits(digits), q.Factorial(n)) << n << " modulo " << q.value;
    }
  }
}

TEST(SurjectionIdentityTest, NOntoNMinusOne) {
  for (std::uint32_t n : {150u, 1000u, 3000u}) {
    const std::string digits = SurjectionCountDigits(n, n - 1);
    for (const Modulus& q : kModuli) {
      const std::uint64_t pairs = std::uint64_t(n) * (n - 1) / 2 % q.value;
      EXPECT_EQ(q.OfDigits(digits), q.Multiply(pairs, q.Factorial(n - 1)))
          << n << " modulo " << q.value;
    }
  }
}

TEST(SurjectionIdentityTest, FunctionsAreSurjectionsOntoSubsets) {
  for (const Size size : {Size{400, 30}, Size{2000, 12}, Size{60, 60}}) {
    const auto [n, k] = size;
    for (const Modulus& q : kModuli) {
      std::uint64_t sum = 0;
      std::uint64_t binomial = 1;  // C(K, M)
      for (std::uint32_t m = 0; m <= k; ++m) {
        sum = q.Add(sum, q.Multiply(binomial, q.OfDigits(SurjectionCountDigits(n, m))));
        binomial = q.Multiply(q.Multiply(binomial, k - m), q.Inverse(m + 1));
      }
      EXPECT_EQ(sum, q.Power(k, n)) << "N " << n << ", K " << k << " modulo " << q.value;
    }
  }
}

// For every number of primes up to 66, on this build's word, the first count that the planner
// gives that many: N from M + 1 to M + 600 onto a few M, from near M = N (the fewest primes) to 250
// (past the table's 32 into the sieved ones). A wrong prime among them gives wrong digits.
TEST(EachNumberOfPrimesTest, MatchesTheSumModuloPrimes) {
  constexpr std::size_t kMostPrimes = 66;
  std::vector<Size> firstWith(kMostPrimes + 1, Size{0, 0});
  for (std::uint32_t m : {20u, 25u, 30u, 40u, 60u, 250u}) {
    for (std::uint32_t n = m + 1; n <= m + 600; ++n) {
      const std::size_t primes = exact::PlanCount(n, m).primes.size();
      if (primes > kMostPrimes) break;
      if (primes > 0 && firstWith[primes].n == 0) firstWith[primes] = Size{n, m};
    }
  }
  std::size_t fewest = 1;
  while (fewest <= kMostPrimes && firstWith[fewest].n == 0) ++fewest;
  EXPECT_LE(fewest, 3u);
  for (std::size_t primes = fewest; primes <= kMostPrimes; ++primes) {
    const auto [n, m] = firstWith[primes];
    ASSERT_NE(n, 0u) << "no count of " << primes << " primes";
    const std::string digits = SurjectionCountDigits(n, m);
    for (const Modulus& q : kModuli) {
      EXPECT_EQ(q.OfDigits(digits), q.SurjectionsByTheSum(n, m))
          << n << " onto " << m << " (" << primes << " primes) modulo " << q.value;
    }
  }
}

TEST(SurjectionProgressTest, ReportsSharesUpToTheWhole) {
  std::vector<double> shares;
  SurjectionCountDigits(3000, 1500, [&](double done) { shares.push_back(done); });
  ASSERT_FALSE(shares.empty());
  for (std::size_t i = 1; i < shares.size(); ++i) EXPECT_LT(shares[i - 1], shares[i]);
  EXPECT_GT(shares.front(), 0.0);
  EXPECT_EQ(shares.back(), 1.0);
}

}  // namespace
