// The count on several threads: the same digits as on one, a stop that ends every thread within
// moments and leaves nothing behind, and a progress that only goes forward, heard from one thread
// at a time. Builds without threads run the same rows on their one thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/2-exact/ExactSurjections.h"

namespace {

using exact::CountOptions;
using exact::SurjectionCountDigits;

CountOptions OnThreads(unsigned threads) {
  CountOptions options;
  options.threads = threads;
  return options;
}

struct Threading {
  const char* name;
  std::uint32_t n, m;
  unsigned threads;
};

class ThreadedCountTest : public testing::TestWithParam<Threading> {};

TEST_P(ThreadedCountTest, GivesTheDigitsOfOneThread) {
  const Threading& row = GetParam();
  EXPECT_EQ(SurjectionCountDigits(row.n, row.m, OnThreads(row.threads)),
            SurjectionCountDigits(row.n, row.m, OnThreads(1)));
}

INSTANTIATE_TEST_SUITE_P(
    BothMethods, ThreadedCountTest,
    testing::Values(
        // The power sum: its powers, the composites' after their factors', the gathered sums.
        Threading{"PowerSumOnTwo", 10000, 100, 2},
        Threading{"PowerSumMoreThreadsThanPowers", 3000, 7, 16},
        Threading{"PowerSumWithComposites", 20000, 200, 5},
        Threading{"PowerSumWithSplitDigits", 100000, 150, 3},
        // The residues: primes from the table, sieved in rounds of several blocks, a few
        // blocks of the Chinese remainders or many, digits written whole or in pieces.
        Threading{"ResiduesMoreThreadsThanPrimes", 300, 280, 64},
        Threading{"ResiduesAcrossBlocks", 5000, 2000, 7},
        Threading{"ResiduesSievedInRounds", 20000, 5000, 8},
        Threading{"ResiduesWithSplitDigits", 30000, 3000, 4},
        Threading{"ResiduesNearNWithSplitDigits", 40000, 39000, 6},
        // GMP's builds count it quickly, the others by N! and its digits in pieces.
        Threading{"NOntoN", 40000, 40000, 6}),
    [](const testing::TestParamInfo<Threading>& row) { return std::string(row.param.name); });

// Counts of a fraction of a second on one thread, long enough to be stopped midway.
struct Stopping {
  const char* name;
  std::uint32_t n, m;
  double stopAt;     // the share done at which the stop is asked
  double neverPast;  // the share that the count, stopped, must not reach
};

class StoppedCountTest : public testing::TestWithParam<Stopping> {};

TEST_P(StoppedCountTest, EndsEveryThreadSoonAfterTheStop) {
  const Stopping& row = GetParam();
  std::atomic<bool> stop{false};
  double last = 0;
  CountOptions options = OnThreads(4);
  options.stop = &stop;
  options.progress = [&](double done) {
    last = done;
    if (done >= row.stopAt) stop = true;
  };
  EXPECT_THROW(SurjectionCountDigits(row.n, row.m, options), exact::CountStopped);
  EXPECT_TRUE(stop);
  EXPECT_LT(last, row.neverPast) << "the count went on after its stop";
}

INSTANTIATE_TEST_SUITE_P(BothMethods, StoppedCountTest,
                         testing::Values(Stopping{"AmongTheResidues", 60000, 6000, 0.2, 0.6},
                                         Stopping{"AmongThePowers", 300000, 180, 0.05, 0.5}),
                         [](const testing::TestParamInfo<Stopping>& row) {
                           return std::string(row.param.name);
                         });

TEST(StoppedCountTest, AskedBeforeTheStartCountsNothing) {
  for (const auto& [n, m] : {std::pair{60000u, 6000u}, std::pair{300000u, 180u}}) {
    std::atomic<bool> stop{true};
    bool heard = false;
    CountOptions options = OnThreads(3);
    options.stop = &stop;
    options.progress = [&](double) { heard = true; };
    EXPECT_THROW(SurjectionCountDigits(n, m, options), exact::CountStopped) << n << ", " << m;
    EXPECT_FALSE(heard) << n << ", " << m;
  }
}

// The report lingers, so that a second thread's report would overlap it if one could.
TEST(ThreadedProgressTest, GoesForwardFromOneThreadAtATime) {
  for (const auto& [n, m] : {std::pair{20000u, 5000u}, std::pair{100000u, 150u}}) {
    std::vector<double> shares;
    std::atomic<int> reporting{0};
    bool overlapped = false;
    CountOptions options = OnThreads(6);
    options.progress = [&](double done) {
      if (reporting.fetch_add(1) != 0) overlapped = true;
      shares.push_back(done);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      reporting.fetch_sub(1);
    };
    SurjectionCountDigits(n, m, options);
    EXPECT_FALSE(overlapped) << n << ", " << m;
    ASSERT_FALSE(shares.empty());
    for (std::size_t i = 1; i < shares.size(); ++i) {
      EXPECT_LT(shares[i - 1], shares[i]) << n << ", " << m << " report " << i;
    }
    EXPECT_EQ(shares.back(), 1.0) << n << ", " << m;
  }
}

}  // namespace
