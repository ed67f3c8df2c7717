// The exact count: the conventions and closed forms at the edges; for M small beside N the power
// sum; else S(N, M) modulo enough word-sized primes, put together by the Chinese remainder
// theorem and multiplied by M!.
#include "core/2-exact/ExactSurjections.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/2-exact/BigInteger.h"
#include "core/2-exact/ChineseRemainder.h"
#include "core/2-exact/CountBounds.h"
#include "core/2-exact/PowerSum.h"
#include "core/2-exact/QuickCount.h"
#include "core/2-exact/StirlingResidues.h"
#include "core/2-exact/WordPrimes.h"

namespace exact {
namespace {

// The residues take most of the time; the Chinese remainders, M! and the digits the rest.
constexpr double kResiduesShare = 0.9;

// The power sum raises about M / 2 powers of the count's length; the residues take about
// (M + the primes below M times log2 N) products for each prime, and S(N, M) needs log2 M! bits
// fewer than the count. Measured here: the power sum is the faster for M up to about 200 when M!
// is a small part of the count, as at (10^4, 100), and the slower beyond, or where S(N, M) is
// much shorter than the count, as near M = N.
bool PowerSumIsFaster(std::uint32_t n, std::uint32_t m) {
  const double countBits = Log2StirlingBound(n, m) + Log2Factorial(m);
  return m <= 200 && Log2Factorial(m) < 0.3 * countBits;
}

BigInteger SurjectionsByResidues(std::uint32_t n, std::uint32_t m, const ProgressReport& progress) {
  const std::vector<Word> primes = LargestWordPrimesCovering(Log2StirlingBound(n, m));
  double reported = 0;
  const auto primesDone = [&](std::size_t done) {
    const double share = kResiduesShare * double(done) / double(primes.size());
    if (progress && share >= reported + 0.01) {
      progress(share);
      reported = share;
    }
  };
  const Residues residues = StirlingResidues(n, m, primes, primesDone);
  return Multiply(FromResidues(residues.numerators, residues.denominators, primes), Factorial(m));
}

}  // namespace

CountSize SizeOfCount(std::uint32_t n, std::uint32_t m) {
  CountSize size;
  if (m > n || m == 0 || m == 1) {
    size.bits = 1;
    size.decimalDigits = 1;
    return size;
  }
  const double stirlingBits = Log2StirlingBound(n, m);
  const double bits = std::ceil(stirlingBits + Log2Factorial(m)) + 1;
  size.bits = static_cast<std::uint64_t>(bits);
  size.decimalDigits = static_cast<std::uint64_t>(std::ceil(bits * std::log10(2.0))) + 1;
  double bytes, seconds;
  if (HasQuickCount(n, m)) {
    // M!, its product by a short S(N, M) and the digits' scratch, the long ones near M = N in the
    // big numbers' time; the short ones hold less and take microseconds.
    bytes = 3 * bits / 8;
    seconds = SecondsForBigWork(bits);
  } else if (PowerSumIsFaster(n, m)) {
    // The odd powers and the sums, each of up to the count's length; 3.1 ms at (10^4, 100).
    bytes = (double(m) / 2 + std::log2(double(m)) + 4) * bits / 8;
    seconds = 1.66e-11 * double(m) * std::pow(bits, 1.3);
  } else {
    // Per prime: the composite powers, the prime ones by squaring, the half row (three products
    // a step) and the prime's own test, 1.6 ns a product natively (4.5 times that with the 32-bit
    // word under node). The tree of products holds each of its levels at once.
    const double primes = std::ceil(stirlingBits / (kWordBits - 1.5)) + 1;
    const double primesBelowM = double(m) / std::log(double(m));
    const double products = double(m) - primesBelowM +
                            primesBelowM * (1.5 * std::log2(double(n)) + 1) + 1.5 * double(m) + 900;
    const double treeLevels = std::ceil(std::log2(primes)) + 1;
    bytes = (treeLevels + 6) * bits / 8 + 6.0 * sizeof(Word) * (double(m) + 1) +
            4 * sizeof(Word) * primes;
    seconds = 1.6e-9 * primes * products * (kWordBits == 64 ? 1 : 4.5) + SecondsForBigWork(bits);
  }
  bytes += double(size.decimalDigits);
  size.peakBytes = bytes < 1.8e19 ? static_cast<std::uint64_t>(bytes)
                                  : std::numeric_limits<std::uint64_t>::max();
  size.estimatedSeconds = seconds;
  return size;
}

std::string SurjectionCountDigits(std::uint32_t n, std::uint32_t m,
                                  const ProgressReport& progress) {
  if (m > n || (m == 0) != (n == 0)) return "0";
  if (m <= 1) return "1";
  if (HasQuickCount(n, m)) return QuickCountDigits(n, m);
  if (m == n) return ToDecimal(Factorial(n));
  if (SizeOfCount(n, m).peakBytes > std::numeric_limits<std::size_t>::max() / 2) {
    throw std::length_error("the exact count does not fit this machine's memory");
  }
  const BigInteger count = PowerSumIsFaster(n, m) ? SurjectionsByPowerSum(n, m, progress)
                                                  : SurjectionsByResidues(n, m, progress);
  std::string digits = ToDecimal(count);
  if (progress) progress(1.0);
  return digits;
}

}  // namespace exact
