// The exact count against GMP's plain inclusion-exclusion sum (PlainSumByGmp.h): every small
// (N, M), and medium ones on both sides of each choice of method.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/2-exact/ExactSurjections.h"
#include "tests/exact/PlainSumByGmp.h"
#include "tests/exact/SizeRow.h"

namespace {

using exact_test::SurjectionsByTheSum;

TEST(GmpReferenceTest, EverySmallCount) {
  for (std::uint32_t n = 0; n <= 40; ++n) {
    for (std::uint32_t m = 0; m <= n + 1; ++m) {
      EXPECT_EQ(exact::SurjectionCountDigits(n, m), SurjectionsByTheSum(n, m))
          << "(" << n << ", " << m << ")";
    }
  }
}

using exact_test::Size;

class GmpReferenceGridTest : public testing::TestWithParam<Size> {};

TEST_P(GmpReferenceGridTest, MatchesThePlainSum) {
  const auto [n, m] = GetParam();
  EXPECT_EQ(exact::SurjectionCountDigits(n, m), SurjectionsByTheSum(n, m));
}

// The power sum serves M up to 200 where M! is under 0.3 of the count's bits (at M = 55, from
// N = 140), the residues the rest; up to 32 primes make one block of the Chinese remainders, and
// S(N, 250) needs about that many near N = 460.
INSTANTIATE_TEST_SUITE_P(Medium, GmpReferenceGridTest,
                         testing::Values(Size{100, 2}, Size{100, 3}, Size{100, 10}, Size{100, 99},
                                         Size{128, 64}, Size{129, 64}, Size{130, 55}, Size{150, 55},
                                         Size{300, 5}, Size{300, 149}, Size{300, 150},
                                         Size{300, 151}, Size{440, 250}, Size{460, 250},
                                         Size{480, 250}, Size{1000, 3}, Size{1000, 40},
                                         Size{1000, 500}, Size{1000, 999}, Size{1500, 150},
                                         Size{2000, 7}, Size{2000, 200}, Size{2000, 201}),
                         exact_test::SizeName);

// The quick counts at their edges: onto two up to 4096 bits; the closed form near M = N up to
// N - M = 17, short or not, with M! from a table of every 32nd (65! from 64! and 65, whose 5
// has no 2 beside it); the sum modulo 2^(64 L) up to 64 limbs (2584 onto 3, not 2585), with
// one-limb binomials up to M = 67, powers by a chain or by squaring, terms of 2^(eN) cut at the
// count's length, and the residues from M = N (0.8 - 0.006 L) on (175 of 300, not 176).
INSTANTIATE_TEST_SUITE_P(
    Quick, GmpReferenceGridTest,
    testing::Values(Size{64, 2}, Size{65, 2}, Size{128, 2}, Size{129, 2}, Size{4096, 2},
                    Size{4097, 2}, Size{28, 27}, Size{34, 34}, Size{100, 82}, Size{100, 83},
                    Size{200, 182}, Size{200, 183}, Size{449, 449}, Size{450, 449}, Size{82, 65},
                    Size{3000, 2983}, Size{3000, 2999}, Size{81, 3}, Size{500, 3}, Size{2584, 3},
                    Size{2585, 3}, Size{300, 67}, Size{300, 68}, Size{120, 85}, Size{300, 175},
                    Size{300, 176}, Size{500, 99}, Size{530, 120}),
    exact_test::SizeName);

}  // namespace
