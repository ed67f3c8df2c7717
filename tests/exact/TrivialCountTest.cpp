// The counts that need no work, onto more elements than there are, onto none or onto one: their
// digit at once, reckoned at one digit, no memory and no time.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/2-exact/ExactSurjections.h"

namespace {

struct TrivialRow {
  std::uint32_t n, m;
  const char* digits;
};

TEST(TrivialCountTest, IsReckonedAtNothing) {
  for (const TrivialRow& row :
       {TrivialRow{0, 0, "1"}, TrivialRow{9, 1, "1"}, TrivialRow{2147483647, 1, "1"},
        TrivialRow{5, 7, "0"}, TrivialRow{3, 0, "0"}, TrivialRow{0, 3, "0"},
        TrivialRow{100, 4000000000u, "0"}}) {
    const exact::CountSize size = exact::SizeOfCount(row.n, row.m);
    const auto at = [&] { return testing::Message() << "(" << row.n << ", " << row.m << ")"; };
    EXPECT_EQ(size.decimalDigits, 1u) << at();
    EXPECT_EQ(size.peakBytes, 0u) << at();
    EXPECT_EQ(size.estimatedSeconds, 0.0) << at();
    EXPECT_EQ(exact::SurjectionCountDigits(row.n, row.m), row.digits) << at();
  }
}

}  // namespace
