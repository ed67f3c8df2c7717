// The exact count: the conventions and closed forms at the edges; the quick counts (QuickCount.h);
// for M small beside N the power sum; else S(N, M) modulo enough word-sized primes, put together by
// the Chinese remainder theorem and multiplied by M!.
#include "core/2-exact/ExactSurjections.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "core/2-exact/BigInteger.h"
#include "core/2-exact/ChineseRemainder.h"
#include "core/2-exact/CountBounds.h"
#include "core/2-exact/CountEstimate.h"
#include "core/2-exact/DecimalOnThreads.h"
#include "core/2-exact/PowerSum.h"
#include "core/2-exact/QuickCount.h"
#include "core/2-exact/StirlingResidues.h"
#include "core/2-exact/WordPrimes.h"

namespace exact {
namespace {

// The residues take most of the time; the Chinese remainders and M! about half the rest, the
// digits the other half, so that a long count is heard from at least each tenth of the way.
constexpr double kResiduesShare = 0.9;
constexpr double kRemaindersShare = 0.95;

// The residues' share of the progress as their primes are done, on whichever thread.
std::function<void(std::size_t)> ResiduesProgress(ProgressShare& progress, std::size_t primes) {
  auto done = std::make_shared<std::atomic<std::size_t>>(0);
  return [&progress, primes, done](std::size_t justDone) {
    progress.Report(kResiduesShare * double(*done += justDone) / double(primes));
  };
}

BigInteger SurjectionsFromResidues(const CountPlan& plan, const Residues& residues,
                                   WorkerPool& pool) {
  const BigInteger stirling =
      FromResidues(residues.numerators, residues.denominators, plan.primes, pool);
  pool.ThrowIfStopped();
  return Multiply(stirling, Factorial(plan.m));
}

std::vector<Word> PrimesOfCount(std::uint32_t n, std::uint32_t m, WorkerPool& pool) {
  return LargestWordPrimesCovering(Log2StirlingBound(n, m), m, pool);
}

bool CountedByResidues(std::uint32_t n, std::uint32_t m) {
  return m >= 2 && m < n && !HasQuickCount(n, m) && !PowerSumIsFaster(n, m);
}

// Primes handed in from elsewhere are checked as far as the arithmetic needs: odd, distinct, above
// M and below the word's bound; a wrong prime would give wrong digits, not an error.
void CheckPrimesOfCount(std::uint32_t n, std::uint32_t m, const std::vector<Word>& primes) {
  if (!CountedByResidues(n, m)) {
    throw std::invalid_argument("this count is not made from residues");
  }
  std::vector<Word> sorted = primes;
  std::sort(sorted.begin(), sorted.end());
  const Word bound = Word(1) << (kWordBits - 1);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i] % 2 == 0 || sorted[i] <= m || sorted[i] >= bound ||
        (i > 0 && sorted[i] == sorted[i - 1])) {
      throw std::invalid_argument("the primes are not those of a plan of this count");
    }
  }
}

std::string CountDigits(std::uint32_t n, std::uint32_t m, const CountOptions& options,
                        const std::vector<Word>* plannedPrimes, const Residues* residues) {
  if (m > n || (m == 0) != (n == 0)) return "0";
  if (m <= 1) return "1";
  if (HasQuickCount(n, m)) return QuickCountDigits(n, m);
  const CountSize size = SizeOfCount(n, m);
  if (size.peakBytes > std::numeric_limits<std::size_t>::max() / 2) {
    throw std::length_error("the exact count does not fit this machine's memory");
  }
  // Asked for every core, a short count takes the caller's thread alone.
  const unsigned threads =
      options.threads == 0 && ShortCount(n, m) ? 1 : PoolThreads(options.threads);
  WorkerPool pool(threads, options.stop);
  ProgressShare progress(options.progress);
  BigInteger count;
  if (m == n) {
    count = Factorial(n);
  } else if (!CountedByResidues(n, m)) {
    count = SurjectionsByPowerSum(n, m, pool, progress);
  } else {
    CountPlan plan{n, m, plannedPrimes ? *plannedPrimes : PrimesOfCount(n, m, pool)};
    if (residues) {
      count = SurjectionsFromResidues(plan, *residues, pool);
    } else {
      const Residues own =
          StirlingResidues(n, m, plan.primes, pool, ResiduesProgress(progress, plan.primes.size()));
      progress.Report(kResiduesShare);
      count = SurjectionsFromResidues(plan, own, pool);
      progress.Report(kRemaindersShare);
    }
  }
  pool.ThrowIfStopped();
  std::string digits = ToDecimal(count, pool);
  progress.Report(1.0);
  return digits;
}

}  // namespace

CountSize SizeOfCount(std::uint32_t n, std::uint32_t m, unsigned threads) {
  return EstimateCount(n, m, ThisMachine(threads));
}

std::string SurjectionCountDigits(std::uint32_t n, std::uint32_t m, const CountOptions& options) {
  return CountDigits(n, m, options, nullptr, nullptr);
}

std::string SurjectionCountDigits(std::uint32_t n, std::uint32_t m,
                                  const ProgressReport& progress) {
  return CountDigits(n, m, CountOptions{progress, 1, nullptr}, nullptr, nullptr);
}

CountPlan PlanCount(std::uint32_t n, std::uint32_t m) {
  CountPlan plan{n, m, {}};
  if (CountedByResidues(n, m)) {
    WorkerPool pool(1, nullptr);
    plan.primes = PrimesOfCount(n, m, pool);
  }
  return plan;
}

Residues ResiduesOfSlice(std::uint32_t n, std::uint32_t m, const std::vector<Word>& primes,
                         const ProgressReport& progress) {
  CheckPrimesOfCount(n, m, primes);
  WorkerPool pool(1, nullptr);
  ProgressShare share(progress);
  const Residues residues =
      StirlingResidues(n, m, primes, pool, ResiduesProgress(share, primes.size()));
  share.Report(1.0);
  return residues;
}

std::string DigitsFromResidues(const CountPlan& plan, const Residues& residues,
                               const CountOptions& options) {
  if (!plan.primes.empty() || CountedByResidues(plan.n, plan.m)) {
    if (plan.primes.empty()) throw std::invalid_argument("the plan has none of its count's primes");
    CheckPrimesOfCount(plan.n, plan.m, plan.primes);
  }
  if (residues.numerators.size() != plan.primes.size() ||
      residues.denominators.size() != plan.primes.size()) {
    throw std::invalid_argument("the residues are not as many as the plan's primes");
  }
  return CountDigits(plan.n, plan.m, options, &plan.primes, &residues);
}

}  // namespace exact
