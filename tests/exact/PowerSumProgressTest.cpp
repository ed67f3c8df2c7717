// The progress of a count by the power sum with few powers to raise, where each of its steps is
// a large share: every share above the last, none more than a tenth after the one before it, the
// last one the whole.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "core/2-exact/ExactSurjections.h"

namespace {

// The 17 odd primes up to 64 and 3 composites raised, the first half; the sum's 7 levels and
// the digits, the second.
TEST(PowerSumProgressTest, StepsATenthAtMostWithTwentyPowers) {
  std::vector<double> shares;
  exact::SurjectionCountDigits(10000, 64, [&shares](double done) { shares.push_back(done); });
  ASSERT_FALSE(shares.empty());
  double last = 0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    EXPECT_GT(shares[i], last) << "report " << i;
    EXPECT_LE(shares[i] - last, 0.1) << "report " << i << " after " << last;
    last = shares[i];
  }
  EXPECT_EQ(shares.back(), 1.0);
}

}  // namespace
