// The choice among the quick counts: a word or two where M^N fits them; with GMP, the count onto
// two, the counts near M = N, and the sum modulo 2^(64 L) up to kShortCountLimbs limbs. Without
// GMP (Windows, WebAssembly) the words alone, the rest by the general count.
#include "core/2-exact/QuickCount.h"

#include <cmath>

#include "core/2-exact/WordCount.h"
#ifdef EXACT_BIG_INTEGER_GMP
#include "core/2-exact/CountBounds.h"
#include "core/2-exact/LimbCount.h"
#endif

namespace exact {
namespace {

#ifdef EXACT_BIG_INTEGER_GMP
// M^N is within a few bits of the count for M up to N / 8, and cheaper than the closer bound.
std::size_t CountLimbs(std::uint32_t n, std::uint32_t m) {
  const double bits = 8 * m <= n ? double(n) * std::log2(double(m)) + 0.01
                                 : Log2StirlingBound(n, m) + Log2Factorial(m);
  return std::size_t(bits / 64) + 1;
}

// The sum modulo 2^(64 L) takes about M L^2 products of limbs, the residues about M L (L primes,
// M powers each) but with a larger factor: measured here, the sum is the faster up to
// M = N (0.8 - 0.006 L), M = 0.73 N at (120, M), 0.6 N at (300, M), 0.47 N at (449, M).
bool PowerSumIsQuick(std::uint32_t n, std::uint32_t m) {
  const std::size_t limbs = CountLimbs(n, m);
  return limbs <= kShortCountLimbs && double(m) <= double(n) * (0.8 - 0.006 * double(limbs));
}
#endif

}  // namespace

bool HasQuickCount(std::uint32_t n, std::uint32_t m) {
#ifdef EXACT_BIG_INTEGER_GMP
  return PowerFits(n, m, kWordCountBits) || n - m <= kNearDistance ||
         (m == 2 && n <= 64 * kShortCountLimbs) || PowerSumIsQuick(n, m);
#else
  return PowerFits(n, m, kWordCountBits);
#endif
}

std::string QuickCountDigits(std::uint32_t n, std::uint32_t m) {
#ifdef EXACT_BIG_INTEGER_GMP
  if (PowerFits(n, m, kWordCountBits)) return WordCountDigits(n, m);
  if (m == 2) return ShortCountOntoTwo(n);
  if (n - m <= kNearDistance) return CountNearN(n, m);
  return ShortCountByPowerSum(n, m, CountLimbs(n, m));
#else
  return WordCountDigits(n, m);
#endif
}

}  // namespace exact
