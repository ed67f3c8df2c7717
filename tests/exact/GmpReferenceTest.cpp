// The exact count against GMP's plain inclusion-exclusion sum (PlainSumByGmp.h): every small
// (N, M), medium ones on both sides of each choice of method, and a count for each number of
// primes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/2-exact/ExactSurjections.h"
#include "core/2-exact/ModularArithmetic.h"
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

// For each number of primes, the count that needs just that many, as the planner chooses them:
// the smallest N onto 250 for each from 4 to 66, through the table's 32 into the sieved ones, and
// 78 onto 60 for 3, the fewest that a count made from residues needs where GMP makes the shorter
// ones quickly; and for 33 and 65, where a block of the Chinese remainders holds one prime alone,
// a count whose S(N, M) is beyond the product of the primes before it. A wrong or lost prime
// anywhere among them gives wrong digits here.
struct PrimesRow {
  std::uint32_t n, m;
  std::size_t primes;
};

constexpr PrimesRow kPrimesRows[] = {
    {78, 60, 3},    {268, 250, 4},  {270, 250, 5},  {275, 250, 6},  {281, 250, 7},  {286, 250, 8},
    {292, 250, 9},  {298, 250, 10}, {304, 250, 11}, {310, 250, 12}, {316, 250, 13}, {322, 250, 14},
    {329, 250, 15}, {335, 250, 16}, {341, 250, 17}, {348, 250, 18}, {354, 250, 19}, {361, 250, 20},
    {367, 250, 21}, {374, 250, 22}, {380, 250, 23}, {387, 250, 24}, {395, 250, 25}, {403, 250, 26},
    {411, 250, 27}, {419, 250, 28}, {427, 250, 29}, {435, 250, 30}, {443, 250, 31}, {451, 250, 32},
    {458, 250, 33}, {466, 250, 34}, {474, 250, 35}, {482, 250, 36}, {490, 250, 37}, {498, 250, 38},
    {506, 250, 39}, {514, 250, 40}, {522, 250, 41}, {530, 250, 42}, {538, 250, 43}, {545, 250, 44},
    {553, 250, 45}, {561, 250, 46}, {569, 250, 47}, {577, 250, 48}, {585, 250, 49}, {593, 250, 50},
    {601, 250, 51}, {609, 250, 52}, {617, 250, 53}, {625, 250, 54}, {632, 250, 55}, {640, 250, 56},
    {648, 250, 57}, {656, 250, 58}, {664, 250, 59}, {672, 250, 60}, {680, 250, 61}, {688, 250, 62},
    {696, 250, 63}, {704, 250, 64}, {712, 250, 65}, {719, 250, 66}, {440, 210, 33}, {698, 201, 65}};

class PrimesOfEachNumberTest : public testing::TestWithParam<PrimesRow> {};

TEST_P(PrimesOfEachNumberTest, MatchesThePlainSum) {
  const auto [n, m, primes] = GetParam();
  if (exact::kWordBits != 64) GTEST_SKIP() << "the rows are the 64-bit word's";
  ASSERT_EQ(exact::PlanCount(n, m).primes.size(), primes) << n << " onto " << m;
  EXPECT_EQ(exact::SurjectionCountDigits(n, m), SurjectionsByTheSum(n, m)) << n << " onto " << m;
}

INSTANTIATE_TEST_SUITE_P(Residues, PrimesOfEachNumberTest, testing::ValuesIn(kPrimesRows),
                         [](const testing::TestParamInfo<PrimesRow>& row) {
                           return std::to_string(row.param.primes) + "PrimesFor" +
                                  std::to_string(row.param.n) + "Onto" +
                                  std::to_string(row.param.m);
                         });

}  // namespace
