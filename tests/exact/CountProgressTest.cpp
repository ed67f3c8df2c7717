// The progress of a count long enough to be heard often, on one thread and on several, whole or
// as a slice of its residues: every share above the last, none more than a tenth after the one
// before it, the last one the whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/2-exact/ExactSurjections.h"

namespace {

struct Progress {
  const char* name;
  std::uint32_t n, m;
  unsigned threads;  // 0: the residues of a slice of the plan's primes, as the page's workers do
};

std::vector<double> SharesHeard(const Progress& row) {
  std::vector<double> shares;
  const exact::ProgressReport report = [&shares](double done) { shares.push_back(done); };
  if (row.threads == 0) {
    std::vector<exact::Word> slice = exact::PlanCount(row.n, row.m).primes;
    slice.resize(slice.size() / 2);
    exact::ResiduesOfSlice(row.n, row.m, slice, report);
  } else {
    exact::CountOptions options;
    options.threads = row.threads;
    options.progress = report;
    exact::SurjectionCountDigits(row.n, row.m, options);
  }
  return shares;
}

class CountProgressTest : public testing::TestWithParam<Progress> {};

TEST_P(CountProgressTest, GoesForwardATenthAtMostEachTimeToTheWhole) {
  const std::vector<double> shares = SharesHeard(GetParam());
  ASSERT_FALSE(shares.empty());
  double last = 0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    EXPECT_GT(shares[i], last) << "report " << i;
    EXPECT_LE(shares[i] - last, 0.1 + 1e-12) << "report " << i << " after " << last;
    last = shares[i];
  }
  EXPECT_EQ(shares.back(), 1.0);
}

// The residues of 182 primes of 62 bits (364 of 31), four to a task, then their Chinese
// remainders and the digits; the power sum's 32 powers, then its 6 levels and the digits.
INSTANTIATE_TEST_SUITE_P(BothMethods, CountProgressTest,
                         testing::Values(Progress{"ResiduesOnOneThread", 2000, 1000, 1},
                                         Progress{"ResiduesOnFour", 2000, 1000, 4},
                                         Progress{"ResiduesOfASlice", 2000, 1000, 0},
                                         Progress{"PowerSumOnOneThread", 10000, 100, 1},
                                         Progress{"PowerSumOnFour", 10000, 100, 4}),
                         [](const testing::TestParamInfo<Progress>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
