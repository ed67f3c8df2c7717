// Times short exact counts in one process, digits included, as a program that calls the count
// many times sees them: small-table [MAX_DIGITS] reads "N M" lines, prints "N M DIGITS SECONDS"
// with the best per-count time over many batches, or "N M DIGITS -" for a count longer than
// MAX_DIGITS (scripts/measure-exact.sh sets it beside FlintSmallTable.c).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/2-exact/ExactSurjections.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Batches of at least 50 µs, for at least 30 ms in all: the best batch's time per count.
double BestSeconds(std::uint32_t n, std::uint32_t m, std::size_t& digits) {
  std::size_t batch = 1;
  for (;;) {
    const auto start = Clock::now();
    for (std::size_t i = 0; i < batch; ++i) digits = exact::SurjectionCountDigits(n, m).size();
    if (SecondsSince(start) >= 50e-6) break;
    batch *= 2;
  }
  double best = 1e300;
  const auto begin = Clock::now();
  while (SecondsSince(begin) < 30e-3) {
    const auto start = Clock::now();
    for (std::size_t i = 0; i < batch; ++i) digits = exact::SurjectionCountDigits(n, m).size();
    best = std::min(best, SecondsSince(start) / double(batch));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t maxDigits = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : SIZE_MAX;
  unsigned long n, m;
  while (std::scanf("%lu %lu", &n, &m) == 2) {
    std::size_t digits = exact::SurjectionCountDigits(std::uint32_t(n), std::uint32_t(m)).size();
    if (digits > maxDigits) {
      std::printf("%lu %lu %zu -\n", n, m, digits);
      continue;
    }
    const double seconds = BestSeconds(std::uint32_t(n), std::uint32_t(m), digits);
    std::printf("%lu %lu %zu %.9f\n", n, m, digits, seconds);
    std::fflush(stdout);
  }
}
