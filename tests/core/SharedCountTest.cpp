// The count shares one running binomial product across its passes; it must give the literal
// algorithm's bits, and its overflows, for every (N, M).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/2-counting/Surjections.h"
#include "tests/support/ExtendedText.h"
#include "tests/support/LiteralSurjections.h"

namespace {

// Compares Surjections with the literal algorithm for one pair of N and M; the tests below feed it
// a dense grid, a band of larger M and scattered samples. Each count goes to CountOutcome as a
// lambda, so an overflow is thrown inside that call and not while the arguments of EXPECT_EQ are
// being formed. A mismatch does not stop the loops, so one run reports each failing pair.
void ExpectSameAsLiteral(std::int32_t N, std::int32_t M) {
  EXPECT_EQ(CountOutcome([&] { return Surjections(N, M); }),
            CountOutcome([&] { return LiteralSurjections(N, M); }))
      << "Surjections(" << N << ", " << M << ") against the literal algorithm";
}

TEST(SharedCountTest, SmallCounts) {
  for (std::int32_t M = -2; M <= 24; ++M) {
    for (std::int32_t N = -3; N <= 40; ++N) {
      ExpectSameAsLiteral(N, M);
    }
  }
}

// From m = 63 on the binomial coefficients are rounded, and from M = 69 the sums show it.
TEST(SharedCountTest, CountsWhereRoundingShows) {
  for (std::int32_t M = 60; M <= 80; ++M) {
    // The smallest integer is written as a subtraction because 2147483648 does not fit an int: its
    // negation would have a wider type, and the list needs a single element type.
    for (const std::int32_t N : {-2147483647 - 1,
                                 -1,
                                 0,
                                 1,
                                 2,
                                 3,
                                 10,
                                 30,
                                 59,
                                 60,
                                 61,
                                 63,
                                 64,
                                 65,
                                 66,
                                 70,
                                 79,
                                 80,
                                 81,
                                 100,
                                 500,
                                 1000,
                                 2047,
                                 2048,
                                 2147483647}) {
      ExpectSameAsLiteral(N, M);
    }
  }
}

TEST(SharedCountTest, ScatteredCounts) {
  // The fixed seed gives the same 300 pairs on each run, so a failure can be repeated.
  std::mt19937 generator(20240611);
  for (int sample = 0; sample < 300; ++sample) {
    // N runs from -10 to 2989 and M from 1 to 400.
    const auto N = static_cast<std::int32_t>(generator() % 3000) - 10;
    const auto M = static_cast<std::int32_t>(generator() % 400) + 1;
    ExpectSameAsLiteral(N, M);
  }
}

}  // namespace
