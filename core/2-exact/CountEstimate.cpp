// The estimate phase by phase, each phase's seconds on one thread as measured on a current
// desktop machine, then shared among the threads with the part that does not share (the longest
// products near the root of a tree, the first divisions of the digits) kept whole.
#include "core/2-exact/CountEstimate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/2-exact/CountBounds.h"
#include "core/2-exact/QuickCount.h"

namespace exact {
namespace {

// x^y for x > 0, from log2 and exp2: the library's pow, the estimate's only caller of it, would
// add its own few kilobytes to the page's worker.
double Power(double x, double y) { return std::exp2(y * std::log2(x)); }

// seconds on one thread, on that many when the part kept whole is that share.
double OnThreads(double seconds, double wholeShare, double threads) {
  return seconds * (wholeShare + (1 - wholeShare) / threads);
}

// The odd powers that the power sum raises or multiplies, each as long as the count: the odd
// primes up to M, the odd composites up to M / 3.
double PowersOfPowerSum(std::uint32_t m) {
  double powers = 0;
  for (std::uint32_t odd = 3; odd <= m; odd += 2) {
    bool prime = true;
    for (std::uint32_t factor = 3; factor * factor <= odd && prime; factor += 2) {
      prime = odd % factor != 0;
    }
    if (prime || 3 * odd <= m) ++powers;
  }
  return std::max(powers, 1.0);
}

// The primes that cover S(N, M) with the word's primes, as WordPrimes chooses them.
double PrimesCovering(double stirlingBits, int wordBits) {
  return std::ceil(stirlingBits / (wordBits - 1.5)) + 1;
}

// The threads that take a share of the residues: the primes go four to a task.
double ThreadsForPrimes(double primes, unsigned threads) {
  return std::min(double(threads), std::ceil(primes / 4));
}

// cpp_int's big numbers under wine (64-bit words) and node (32-bit ones), beside its native speed;
// under node the remainders and the digits have figures of their own, measured there.
double CppIntSlowdown(const CountMachine& machine) { return machine.wordBits == 64 ? 1.22 : 3.0; }

// The Chinese remainders of S(N, M) and the product by M!: 1.2 s at 10^7 bits with GMP, 3.2 s
// with cpp_int natively (a tenth more with GMP, as a busy machine's memory is slower); under node
// 5.3 s there, 0.4 s at 10^6 bits.
double SecondsForRemainders(double stirlingBits, const CountMachine& machine) {
  const double millions = stirlingBits / 1e6;
  if (machine.gmp) return 0.08 * Power(millions, 1.22);
  if (machine.wordBits == 32) return 0.4 * Power(millions, 1.12);
  return 0.2 * Power(millions, 1.23) * CppIntSlowdown(machine);
}

CountMachine On(CountMachine machine, unsigned threads) {
  machine.threads = threads;
  return machine;
}

// The memory of the residues' count with the word of that many bits: the tree of products holds
// each of its levels at once, a level's products, the pieces of the digits and the allocator's
// spare a few counts' lengths more (measured: 55 MiB at (10^6, 1000)); each thread its powers.
double ResiduesBytes(double bits, double stirlingBits, std::uint32_t m, unsigned threads,
                     int wordBits) {
  const double primes = PrimesCovering(stirlingBits, wordBits);
  const double wordBytes = wordBits / 8.0;
  const double treeLevels = std::ceil(std::log2(primes)) + 1;
  return (treeLevels + 12) * bits / 8 +
         (4 * ThreadsForPrimes(primes, threads) * wordBytes + 8) * (double(m) + 1) +
         4 * wordBytes * primes;
}

}  // namespace

CountMachine ThisMachine(unsigned threads) {
  CountMachine machine;
#ifndef EXACT_BIG_INTEGER_GMP
  machine.gmp = false;
#endif
  machine.threads = std::max(threads, 1u);
  return machine;
}

// The power sum raises about M / 2 powers of the count's length; the residues take about
// (M + the primes below M times log2 N) products for each prime, and S(N, M) needs log2 M! bits
// fewer than the count. Measured here: the power sum is the faster for M up to about 200 when M!
// is a small part of the count, as at (10^4, 100), and the slower beyond, or where S(N, M) is
// much shorter than the count, as near M = N.
bool PowerSumIsFaster(std::uint32_t n, std::uint32_t m) {
  const double countBits = Log2StirlingBound(n, m) + Log2Factorial(m);
  return m <= 200 && Log2Factorial(m) < 0.3 * countBits;
}

double SecondsForDecimal(double bits, const CountMachine& machine) {
  // GMP: 0.2 s at 10^7 bits, 3.5 s at 10^8, 141 s at 2^31; cpp_int natively 0.66 s at 10^7, under
  // node 1.6 s.
  const double tens = bits / 1e7;
  if (machine.gmp) return 0.2 * Power(tens, 1.245);
  return 0.66 * Power(tens, 1.05) * (machine.wordBits == 32 ? 2.4 : CppIntSlowdown(machine));
}

namespace {

CountSize EstimateOnThreads(std::uint32_t n, std::uint32_t m, const CountMachine& machine) {
  CountSize size;
  if (m > n || m == 0 || m == 1) {
    size.bits = 1;
    size.decimalDigits = 1;
    return size;
  }
  const double threads = machine.threads;
  const double stirlingBits = Log2StirlingBound(n, m);
  const double bits = std::ceil(stirlingBits + Log2Factorial(m)) + 1;
  size.bits = static_cast<std::uint64_t>(bits);
  size.decimalDigits = static_cast<std::uint64_t>(std::ceil(bits * std::log10(2.0))) + 1;
  // Writing the digits: the first divisions are whole, the pieces below them shared.
  double seconds = OnThreads(SecondsForDecimal(bits, machine), 0.4, threads);
  double bytes;
  if (m == n) {
    // N! by the library's own product tree, at most half as long as writing its digits.
    seconds += 0.5 * SecondsForDecimal(bits, machine);
    bytes = 3 * bits / 8;
  } else if (PowerSumIsFaster(n, m)) {
    // Each power about as long as the count, 3.5e-11 s times its bits^1.25 with GMP (2.2 times
    // that with cpp_int natively), the powers shared among the threads.
    const double powers = PowersOfPowerSum(m);
    const double powerSeconds =
        3.5e-11 * powers * Power(bits, 1.25) * (machine.gmp ? 1 : 2.2 * CppIntSlowdown(machine));
    seconds += OnThreads(powerSeconds, 0.2, std::min(threads, powers));
    // The odd powers, the sums, and a power being raised on each thread.
    bytes = (double(m) / 2 + std::log2(double(m)) + 4 + 2 * std::min(threads, powers)) * bits / 8;
  } else {
    // Per prime: the composite powers, the prime ones by squaring, the half row (three products
    // a step) and the prime's own test, 1.1 ns a product natively (1.2 times that with the 32-bit
    // word under node, for twice the primes); the primes shared among the threads.
    const double primes = PrimesCovering(stirlingBits, machine.wordBits);
    const double primesBelowM = double(m) / std::log(double(m));
    const double products = double(m) - primesBelowM +
                            primesBelowM * (1.5 * std::log2(double(n)) + 1) + 1.5 * double(m) + 900;
    seconds +=
        OnThreads(1.1e-9 * primes * products * (machine.wordBits == 64 ? 1 : 1.2), 0.02, threads) +
        OnThreads(SecondsForRemainders(stirlingBits, machine), 0.2, threads);
    // The same figure for either word, the larger of the two: a count refused on one target for
    // its memory is refused on every one, whatever its word.
    bytes = std::max(ResiduesBytes(bits, stirlingBits, m, machine.threads, 32),
                     ResiduesBytes(bits, stirlingBits, m, machine.threads, 64));
  }
  if (HasQuickCount(n, m)) {
    // This build's quick counts, on one thread: the long ones, near M = N, make M!, its product
    // and its digits. Their memory stays that of the general count, which holds more, so that
    // it is the same on every target, whichever counts it makes quickly.
    seconds = 1.5 * SecondsForDecimal(bits, machine);
  }
  // The digits, and their text once more as it is trimmed.
  bytes += 2 * double(size.decimalDigits);
  size.peakBytes = bytes < 1.8e19 ? static_cast<std::uint64_t>(bytes)
                                  : std::numeric_limits<std::uint64_t>::max();
  size.estimatedSeconds = seconds;
  return size;
}

}  // namespace

bool ShortCount(std::uint32_t n, std::uint32_t m) {
  return EstimateOnThreads(n, m, CountMachine{64, true, 1}).estimatedSeconds < 0.01;
}

CountSize EstimateCount(std::uint32_t n, std::uint32_t m, const CountMachine& machine) {
  return EstimateOnThreads(n, m, ShortCount(n, m) ? On(machine, 1) : machine);
}

}  // namespace exact
