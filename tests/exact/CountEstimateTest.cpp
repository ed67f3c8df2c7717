// The estimate's formulas at their edges, for every target's machine: each method reckons the
// digits' text, more threads never lengthen a count, and the memory is one figure whatever the
// word, so that every target refuses the same counts for their memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/2-exact/CountEstimate.h"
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

}  // namespace
