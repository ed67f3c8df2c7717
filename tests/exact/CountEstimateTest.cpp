// The estimate's formulas at their edges, for every target's machine: each method reckons the
// digits' text, more threads never lengthen a count, the memory is one figure whatever the word,
// so that every target refuses the same counts for their memory, a longer count never takes less
// of either, and the count's length is bounded closely from above.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "core/2-exact/CountEstimate.h"
#include "core/2-exact/ExactSurjections.h"
#include "tests/exact/SizeRow.h"

namespace {

using exact::CountMachine;
using exact::EstimateCount;
using exact_test::Size;

// GMP natively, cpp_int under wine (64-bit word) and under node (32-bit word).
constexpr CountMachine kMachines[] = {{64, true, 1}, {64, false, 1}, {32, false, 1}};

CountMachine On(CountMachine machine, unsigned threads) {
  machine.threads = threads;
  return machine;
}

class CountEstimateTest : public testing::TestWithParam<Size> {};

TEST_P(CountEstimateTest, ReckonsTheDigitsOnEitherMethod) {
  const auto [n, m] = GetParam();
  for (const CountMachine& machine : kMachines) {
    const exact::CountSize size = EstimateCount(n, m, machine);
    EXPECT_GE(size.estimatedSeconds, exact::SecondsForDecimal(double(size.bits), machine))
        << "word " << machine.wordBits << (machine.gmp ? ", GMP" : ", cpp_int");
  }
}

TEST_P(CountEstimateTest, MoreThreadsNeverTakeLonger) {
  const auto [n, m] = GetParam();
  for (const CountMachine& machine : kMachines) {
    double fewer = EstimateCount(n, m, machine).estimatedSeconds;
    for (unsigned threads = 2; threads <= 64; ++threads) {
      const double more = EstimateCount(n, m, On(machine, threads)).estimatedSeconds;
      EXPECT_LE(more, fewer) << threads << " threads, word " << machine.wordBits;
      fewer = more;
    }
  }
}

TEST_P(CountEstimateTest, MemoryIsTheSameForEitherWord) {
  const auto [n, m] = GetParam();
  for (unsigned threads : {1u, 8u}) {
    const CountMachine wide{64, true, threads}, narrow{32, false, threads};
    EXPECT_EQ(EstimateCount(n, m, wide).peakBytes, EstimateCount(n, m, narrow).peakBytes)
        << threads << " threads";
  }
}

// Both methods, short and long counts, and the pairs that the estimate once let through.
INSTANTIATE_TEST_SUITE_P(BothMethods, CountEstimateTest,
                         testing::Values(Size{10000, 100}, Size{1000000000, 3}, Size{2147483647, 2},
                                         Size{2147483647, 20}, Size{1000, 500}, Size{100000, 50000},
                                         Size{1000000, 1000}, Size{1000000, 500000},
                                         Size{2147483647, 100000}),
                         exact_test::SizeName);

// The count's length against its digits: never below it, at most 2% and a few places above, on
// both sides of the power sum's choice, near M = N and at it.
class LengthBoundTest : public testing::TestWithParam<Size> {};

TEST_P(LengthBoundTest, BoundsTheCountsLengthClosely) {
  const auto [n, m] = GetParam();
  const std::string digits = exact::SurjectionCountDigits(n, m);
  // log2 of the count from its leading digits and their number.
  const std::size_t leading = std::min<std::size_t>(digits.size(), 15);
  const double log2Count = std::log2(std::stod(digits.substr(0, leading))) +
                           double(digits.size() - leading) * std::log2(10.0);
  const double bits = std::floor(log2Count) + 1;
  const exact::CountSize size = exact::SizeOfCount(n, m);
  EXPECT_GE(double(size.bits), bits);
  EXPECT_LE(double(size.bits), 1.02 * bits + 8);
  EXPECT_GE(size.decimalDigits, digits.size());
  EXPECT_LE(double(size.decimalDigits), 1.02 * double(digits.size()) + 3);
}

INSTANTIATE_TEST_SUITE_P(BothMethods, LengthBoundTest,
                         testing::Values(Size{2, 2}, Size{10, 3}, Size{100, 2}, Size{1000, 3},
                                         Size{10000, 100}, Size{20000, 150}, Size{50000, 50},
                                         Size{100, 50}, Size{1000, 500}, Size{3000, 1500},
                                         Size{10000, 5000}, Size{1000, 990}, Size{5000, 4982},
                                         Size{3000, 3000}),
                         exact_test::SizeName);

// On one thread a longer count never takes less time or memory: in N, once past the quick counts,
// and in M up to a third of N within each method, the power sum's M up to 200 and the residues'
// beyond. (Near M = N the count shortens again; on several threads a count just long enough to
// share out takes less time than the one just short of it, which runs on one thread.)
void ExpectNeverLess(const exact::CountSize& shorter, const exact::CountSize& longer,
                     const std::string& where) {
  EXPECT_LE(shorter.peakBytes, longer.peakBytes) << where;
  EXPECT_LE(shorter.estimatedSeconds, longer.estimatedSeconds) << where;
}

std::string Where(const CountMachine& machine, std::uint32_t n, std::uint32_t m) {
  return "(" + std::to_string(n) + ", " + std::to_string(m) + "), word " +
         std::to_string(machine.wordBits) + (machine.gmp ? ", GMP" : ", cpp_int");
}

// Each step about 5% longer, to the last.
std::uint32_t Next(std::uint32_t value, std::uint32_t last) {
  return value == last ? 0 : std::max(value + 1, std::min(last, value + value / 20));
}

TEST(EstimateGrowthTest, NeverLessForALargerN) {
  for (const CountMachine& machine : kMachines) {
    for (std::uint32_t m : {2u, 3u, 10u, 100u, 200u, 201u, 1000u, 100000u, 10000000u}) {
      std::uint32_t n = std::max(8 * m, 10000u);
      for (std::uint32_t next = Next(n, 2147483647); next != 0;
           n = next, next = Next(n, 2147483647)) {
        ExpectNeverLess(EstimateCount(n, m, machine), EstimateCount(next, m, machine),
                        Where(machine, next, m));
      }
    }
  }
}

TEST(EstimateGrowthTest, NeverLessForALargerMWithinAMethod) {
  for (const CountMachine& machine : kMachines) {
    for (std::uint32_t n : {10000u, 100000u, 10000000u, 2147483647u}) {
      for (const auto& [first, last] : {std::pair{2u, 200u}, std::pair{201u, n / 3}}) {
        std::uint32_t m = first;
        for (std::uint32_t next = Next(m, last); next != 0; m = next, next = Next(m, last)) {
          ExpectNeverLess(EstimateCount(n, m, machine), EstimateCount(n, next, machine),
                          Where(machine, n, next));
        }
      }
    }
  }
}

// A count too short to share out is made on one thread, whatever the threads asked, and reckoned
// so.
TEST(ShortCountEstimateTest, IsReckonedOnOneThread) {
  for (const auto& [n, m] :
       {std::pair{100u, 50u}, std::pair{2000u, 1000u}, std::pair{10000u, 100u}}) {
    ASSERT_TRUE(exact::ShortCount(n, m)) << n << " onto " << m;
    for (const CountMachine& machine : kMachines) {
      const exact::CountSize one = EstimateCount(n, m, machine);
      const exact::CountSize eight = EstimateCount(n, m, On(machine, 8));
      EXPECT_EQ(eight.peakBytes, one.peakBytes) << Where(machine, n, m);
      EXPECT_EQ(eight.estimatedSeconds, one.estimatedSeconds) << Where(machine, n, m);
    }
  }
}

}  // namespace
