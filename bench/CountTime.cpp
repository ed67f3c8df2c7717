// bench-count-time: how long one count takes on this build's Extended, timed in a plain loop that
// every target runs, node included, where Google Benchmark is not built. Prints the microseconds of
// one count at (N, M).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/0-errors/Errors.h"
#include "core/2-counting/Surjections.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 7;
constexpr auto kRoundLength = std::chrono::milliseconds(200);

// Keeps each count's result, so that the count is computed every time.
volatile bool resultSink;

// The mean time of the counts that fit in one round; a count that overflows is timed up to its
// EOverflow, as the user waits for it.
double SecondsPerCount(std::int32_t N, std::int32_t M) {
  long counts = 0;
  const Clock::time_point start = Clock::now();
  Clock::duration elapsed;
  do {
    try {
      resultSink = Surjections(N, M).Negative();
    } catch (const EOverflow&) {
      resultSink = true;
    }
    ++counts;
    elapsed = Clock::now() - start;
  } while (elapsed < kRoundLength);
  return std::chrono::duration<double>(elapsed).count() / counts;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("Usage: bench-count-time N M\n", stderr);
    return 2;
  }
  const auto N = static_cast<std::int32_t>(std::strtol(argv[1], nullptr, 10));
  const auto M = static_cast<std::int32_t>(std::strtol(argv[2], nullptr, 10));
  // The fastest round is the one that the rest of the machine disturbed least.
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < kRounds; ++round) {
    best = std::min(best, SecondsPerCount(N, M));
  }
  std::printf("%.1f\n", best * 1e6);
  return 0;
}
