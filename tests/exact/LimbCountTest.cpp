// The counts in limbs of fixed buffers against GMP's plain sum, down to the smallest of each:
// the count onto two from N = 1, the counts near M = N at every M about the factorials' table
// steps, and the sum modulo 2^(64 L) from one limb on, in as many limbs as the count takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "core/2-exact/ExactSurjections.h"
#include "core/2-exact/LimbCount.h"
#include "tests/exact/PlainSumByGmp.h"

namespace {

using exact_test::SurjectionsByTheSum;

TEST(LimbCountTest, OntoTwoFromOneElement) {
  for (std::uint32_t n = 1; n <= 200; ++n) {
    EXPECT_EQ(exact::ShortCountOntoTwo(n), SurjectionsByTheSum(n, 2)) << n;
  }
  EXPECT_EQ(exact::ShortCountOntoTwo(64 * exact::kShortCountLimbs),
            SurjectionsByTheSum(64 * exact::kShortCountLimbs, 2));
}

// M! comes from a table of every 32nd with the rest multiplied on, where a 5 without its 2
// (65, 225 to 227, 385) leaves a shift to make.
TEST(LimbCountTest, NearMEqualsN) {
  for (std::uint32_t m = 1; m <= 40; ++m) {
    for (std::uint32_t d = 0; d <= exact::kNearDistance; ++d) {
      EXPECT_EQ(exact::CountNearN(m + d, m), SurjectionsByTheSum(m + d, m)) << m << " + " << d;
    }
  }
  for (std::uint32_t m = 41; m <= 560; ++m) {
    if (m % 32 > 3) continue;
    for (const std::uint32_t d : {0u, 1u, exact::kNearDistance}) {
      EXPECT_EQ(exact::CountNearN(m + d, m), SurjectionsByTheSum(m + d, m)) << m << " + " << d;
    }
  }
}

// The sum in as many limbs as the count needs, one for the smallest.
TEST(LimbCountTest, SumModuloItsLimbs) {
  for (std::uint32_t n = 3; n <= 60; ++n) {
    for (std::uint32_t m = 3; m <= n; ++m) {
      const std::string count = SurjectionsByTheSum(n, m);
      // 19 decimal digits fit a limb.
      const std::size_t limbs = count.size() / 19 + 1;
      EXPECT_EQ(exact::ShortCountByPowerSum(n, m, limbs), count) << "(" << n << ", " << m << ")";
    }
  }
  // Just below 2^(64 kShortCountLimbs), the longest: the terms reach its last limb.
  for (const auto& [n, m] : {std::pair{2584u, 3u}, {672u, 68u}, {615u, 101u}, {521u, 250u}}) {
    EXPECT_EQ(exact::ShortCountByPowerSum(n, m, exact::kShortCountLimbs), SurjectionsByTheSum(n, m))
        << "(" << n << ", " << m << ")";
  }
}

// Where N log2 M lies just above a whole number of limbs, the count, just below M^N, takes the
// next limb too: 6^718 is 2^1856.003.
TEST(LimbCountTest, TakesTheLimbAboveAWholeNumberOfThem) {
  for (const auto& [n, m] :
       {std::pair{718u, 6u}, {1436u, 6u}, {382u, 23u}, {764u, 23u}, {633u, 31u}, {359u, 36u}}) {
    EXPECT_EQ(exact::SurjectionCountDigits(n, m), SurjectionsByTheSum(n, m))
        << "(" << n << ", " << m << ")";
  }
}

}  // namespace
