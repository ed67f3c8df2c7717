// The exact count's conventions and first rows, as literal digits.
#include <gtest/gtest.h>

#include "core/2-exact/ExactSurjections.h"

namespace {

TEST(ExactSurjectionsTest, Conventions) {
  EXPECT_EQ(exact::SurjectionCountDigits(0, 0), "1");
  EXPECT_EQ(exact::SurjectionCountDigits(3, 0), "0");
  EXPECT_EQ(exact::SurjectionCountDigits(0, 3), "0");
  EXPECT_EQ(exact::SurjectionCountDigits(3, 4), "0");
  EXPECT_EQ(exact::SurjectionCountDigits(20, 20), "2432902008176640000");
}

}  // namespace
