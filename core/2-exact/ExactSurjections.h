// The exact number of surjections from an N-set onto an M-set, M! · S(N, M), as a whole number:
// the true count beside the window's rounded one. Shares nothing with the Extended.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/2-exact/ModularArithmetic.h"
#include "core/2-exact/StirlingResidues.h"
#include "core/2-exact/WorkerPool.h"

namespace exact {

// What a count will need, known before it starts, so that a count too large for the machine can
// be refused with its size.
struct CountSize {
  std::uint64_t bits = 0;           // an upper bound on the count's length in binary
  std::uint64_t decimalDigits = 0;  // an upper bound on its length in decimal
  std::uint64_t peakBytes = 0;      // the most memory the count holds at once
  double estimatedSeconds = 0;      // on that many threads of a current desktop machine
};
// threads: as many as the count will run on (PoolThreads), each a core of its own.
CountSize SizeOfCount(std::uint32_t n, std::uint32_t m, unsigned threads = 1);

// A count is started only when it fits the memory it may hold and takes at most an hour.
constexpr double kLongestCountSeconds = 3600;
inline bool TooLargeToStart(const CountSize& size, std::uint64_t memoryBytes) {
  return size.peakBytes > memoryBytes || size.estimatedSeconds > kLongestCountSeconds;
}

// Called now and then with the share of the work done (0 to 1), each share above the last, from
// one thread at a time (not always the caller's).
using ProgressReport = std::function<void(double done)>;

struct CountOptions {
  ProgressReport progress;
  // The threads to count on, the caller's included: 0 for one a core (one for a short count).
  // Builds without threads count on the caller's alone.
  unsigned threads = 0;
  // When set, the count ends on every thread within moments (between primes, between the parts
  // of its big work) and throws CountStopped. A single step of the big numbers' library (the
  // longest product or power) is not broken off: the stop waits for it.
  const std::atomic<bool>* stop = nullptr;
};

// The count in plain decimal digits, without sign or leading zeros: "1" for (0, 0), "0" when
// M > N or when exactly one of N and M is 0; the same digits on any number of threads. Throws
// std::length_error for a count whose work cannot be addressed on this machine, std::bad_alloc
// when memory runs out (SizeOfCount tells beforehand), CountStopped when stopped.
std::string SurjectionCountDigits(std::uint32_t n, std::uint32_t m,
                                  const CountOptions& options = {});
// On the caller's thread alone, as in the page's worker.
std::string SurjectionCountDigits(std::uint32_t n, std::uint32_t m, const ProgressReport& progress);

// The count in stages, for callers that share it out among processes with no memory in common
// (the page's workers): a plan, the residues of slices of its primes, each anywhere, then the
// digits from the residues joined in the plan's order. Every stage must run on the same word
// size (kWordBits), as the primes are chosen by it.
struct CountPlan {
  std::uint32_t n = 0, m = 0;
  // The residues method's primes; empty where the count is made another way (the closed forms
  // at the edges, the power sum), which DigitsFromResidues then makes whole.
  std::vector<Word> primes;
};
// Throws std::length_error for a count that the word's primes cannot cover.
CountPlan PlanCount(std::uint32_t n, std::uint32_t m);
// S(N, M) modulo each of primes, a slice of a plan's; progress as for the whole count. Throws
// std::invalid_argument for a count without primes, or primes that no plan of it has.
Residues ResiduesOfSlice(std::uint32_t n, std::uint32_t m, const std::vector<Word>& primes,
                         const ProgressReport& progress = {});
// The count's digits from the residues of all the plan's primes, in its order. Throws
// std::invalid_argument when they are not as many as the primes, or the plan is not one of its
// count.
std::string DigitsFromResidues(const CountPlan& plan, const Residues& residues,
                               const CountOptions& options = {});

}  // namespace exact
