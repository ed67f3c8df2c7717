// The count in stages, as the page's workers share it out: the residues of slices of the plan's
// primes, joined, give the digits of the whole count, however the primes are sliced.
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/2-exact/ExactSurjections.h"

namespace {

using exact::CountPlan;
using exact::Residues;

// The plan's primes cut into slices of the given lengths (the last one taking the rest), each
// counted on its own and joined in order.
Residues JoinedSlices(const CountPlan& plan, const std::vector<std::size_t>& lengths) {
  Residues joined;
  std::size_t first = 0;
  for (std::size_t k = 0; first < plan.primes.size(); ++k) {
    const std::size_t length = k < lengths.size() ? std::min(lengths[k], plan.primes.size() - first)
                                                  : plan.primes.size() - first;
    const std::vector<exact::Word> slice(plan.primes.begin() + std::ptrdiff_t(first),
                                         plan.primes.begin() + std::ptrdiff_t(first + length));
    const Residues part = exact::ResiduesOfSlice(plan.n, plan.m, slice);
    joined.numerators.insert(joined.numerators.end(), part.numerators.begin(),
                             part.numerators.end());
    joined.denominators.insert(joined.denominators.end(), part.denominators.begin(),
                               part.denominators.end());
    first += length;
  }
  return joined;
}

struct Staging {
  const char* name;
  std::uint32_t n, m;
  std::vector<std::size_t> sliceLengths;
};

class StagedCountTest : public testing::TestWithParam<Staging> {};

TEST_P(StagedCountTest, JoinedSlicesGiveTheWholeCount) {
  const Staging& row = GetParam();
  const CountPlan plan = exact::PlanCount(row.n, row.m);
  const std::string whole = exact::SurjectionCountDigits(row.n, row.m, exact::CountOptions{{}, 1});
  EXPECT_EQ(exact::DigitsFromResidues(plan, JoinedSlices(plan, row.sliceLengths)), whole);
}

INSTANTIATE_TEST_SUITE_P(
    Slicings, StagedCountTest,
    testing::Values(Staging{"OneSlice", 1000, 500, {}},
                    Staging{"SlicesOfOnePrime", 600, 300, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                    Staging{"UnevenSlices", 3000, 1500, {1, 7, 40, 3}},
                    Staging{"SlicesAcrossBlocks", 5000, 2000, {33, 64, 100}},
                    // Made whole by the last stage: the power sum and the closed forms.
                    Staging{"PowerSumHasNoPrimes", 10000, 100, {}},
                    Staging{"NOntoNHasNoPrimes", 300, 300, {}},
                    Staging{"OntoOneHasNoPrimes", 300, 1, {}}),
    [](const testing::TestParamInfo<Staging>& row) { return std::string(row.param.name); });

TEST(StagedCountTest, ResiduesThatDoNotMatchThePlanAreRefused) {
  const CountPlan plan = exact::PlanCount(3000, 1500);
  ASSERT_GT(plan.primes.size(), 1u);
  Residues shortOfOne = exact::ResiduesOfSlice(plan.n, plan.m, plan.primes);
  shortOfOne.numerators.pop_back();
  shortOfOne.denominators.pop_back();
  EXPECT_THROW(exact::DigitsFromResidues(plan, shortOfOne), std::invalid_argument);
  CountPlan withoutPrimes = plan;
  withoutPrimes.primes.clear();
  EXPECT_THROW(exact::DigitsFromResidues(withoutPrimes, Residues{}), std::invalid_argument);
}

// Primes that no plan of the count has: even, not above M, repeated (side by side or apart), or
// from a count made otherwise; and a count that has no primes at all.
TEST(StagedCountTest, PrimesThatNoPlanHasAreRefused) {
  const CountPlan plan = exact::PlanCount(3000, 1500);
  const std::vector<std::vector<exact::Word>> wrongSlices = {
      {plan.primes[0], 1000},
      {1499},
      {plan.primes[1], plan.primes[1]},
      {plan.primes[1], plan.primes[0], plan.primes[1]},
      {0}};
  for (const std::vector<exact::Word>& slice : wrongSlices) {
    EXPECT_THROW(exact::ResiduesOfSlice(plan.n, plan.m, slice), std::invalid_argument)
        << slice.back();
    CountPlan wrongPlan = plan;
    wrongPlan.primes = slice;
    const Residues residues{std::vector<exact::Word>(slice.size(), 1),
                            std::vector<exact::Word>(slice.size(), 1)};
    EXPECT_THROW(exact::DigitsFromResidues(wrongPlan, residues), std::invalid_argument)
        << slice.back();
  }
  EXPECT_THROW(exact::ResiduesOfSlice(10000, 100, plan.primes), std::invalid_argument);
  CountPlan powerSumWithPrimes{10000, 100, plan.primes};
  EXPECT_THROW(exact::DigitsFromResidues(powerSumWithPrimes,
                                         exact::ResiduesOfSlice(plan.n, plan.m, plan.primes)),
               std::invalid_argument);
}

}  // namespace
