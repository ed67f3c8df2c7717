// Sum over j <= M of (-1)^(M-j) C(M, j) j^N, with j = o 2^e, o odd, taken as
// sum over e of 2^(eN) A_e, A_e = sum over o of (-1)^(M-j) C(M, j) o^N: only odd powers are
// raised. Within A_e, the terms of the composite o = f g with f the least prime factor of o are
// gathered as f^N times the sum of their coefficients times g^N, so that a long product is taken
// once for each such f instead of once for each composite o; g^N itself, for an odd g up to M / 3,
// is the product of two shorter powers when g is composite. The powers are independent of each
// other, as are the gathered products: each on one of the pool's threads.
#include "core/2-exact/PowerSum.h"

#include <atomic>
#include <bit>
#include <cstddef>
#include <map>
#include <vector>

namespace exact {
namespace {

std::uint32_t LeastOddPrimeFactor(std::uint32_t odd) {
  for (std::uint32_t factor = 3; factor * factor <= odd; factor += 2) {
    if (odd % factor == 0) return factor;
  }
  return odd;
}

// The prime factors of odd, counted with their multiplicity.
unsigned PrimeFactorCount(std::uint32_t odd) {
  unsigned count = 0;
  for (std::uint32_t factor = 3; factor * factor <= odd; factor += 2) {
    for (; odd % factor == 0; odd /= factor) ++count;
  }
  return odd > 1 ? count + 1 : count;
}

// base^n by squaring, with a stop awaited between the squarings, which for a long count each
// take seconds.
BigInteger Power(std::uint32_t base, std::uint32_t n, const WorkerPool& pool) {
  BigInteger power = base;
  for (int bit = std::bit_width(n) - 2; bit >= 0; --bit) {
    pool.ThrowIfStopped();
    power = Multiply(power, power);
    if ((n >> bit) & 1) power *= base;
  }
  return power;
}

}  // namespace

BigInteger SurjectionsByPowerSum(std::uint32_t n, std::uint32_t m, WorkerPool& pool,
                                 ProgressShare& progress) {
  // The row C(M, k), each from its neighbour by an exact division.
  std::vector<BigInteger> binomials(std::size_t(m) + 1);
  binomials[0] = 1;
  for (std::uint32_t k = 0; k < m / 2; ++k) {
    binomials[k + 1] = binomials[k] * (m - k) / (k + 1);
  }
  for (std::uint32_t k = m / 2 + 1; k <= m; ++k) binomials[k] = binomials[m - k];
  // powers[o / 2] = o^N for 1, the odd primes up to M and the odd composites up to M / 3: the
  // primes first, then the composites by their number of prime factors, so that each product's
  // factors are there before it.
  std::vector<BigInteger> powers((std::size_t(m) + 1) / 2);
  std::vector<std::uint32_t> leastFactor((std::size_t(m) + 1) / 2);
  std::vector<std::vector<std::uint32_t>> byFactorCount;
  for (std::uint32_t odd = 1; odd <= m; odd += 2) {
    const std::uint32_t factor = odd == 1 ? 1 : LeastOddPrimeFactor(odd);
    leastFactor[odd / 2] = factor;
    if (odd == 1 || (factor != odd && 3 * odd > m)) continue;
    const unsigned factors = PrimeFactorCount(odd);
    if (byFactorCount.size() < factors) byFactorCount.resize(factors);
    byFactorCount[factors - 1].push_back(odd);
  }
  powers[0] = 1;
  std::size_t toRaise = 0;
  for (const auto& odds : byFactorCount) toRaise += odds.size();
  std::atomic<std::size_t> raised{0};
  for (const std::vector<std::uint32_t>& odds : byFactorCount) {
    pool.ForEach(odds.size(), [&](std::size_t i, unsigned) {
      const std::uint32_t odd = odds[i];
      const std::uint32_t factor = leastFactor[odd / 2];
      powers[odd / 2] = factor == odd ? Power(odd, n, pool)
                                      : Multiply(powers[factor / 2], powers[odd / factor / 2]);
      progress.Report(0.5 * double(++raised) / double(toRaise + 1));
    });
  }
  BigInteger count = 0;
  std::uint32_t levels = 0;
  while ((std::uint64_t(1) << (levels + 1)) <= m) ++levels;
  for (std::uint32_t e = levels + 1; e-- > 0;) {
    pool.ThrowIfStopped();
    const std::uint32_t top = m >> e;              // o 2^e <= M
    BigInteger sum = 0;                            // A_e
    std::map<std::uint32_t, BigInteger> gathered;  // f -> sum of coefficients times g^N
    for (std::uint32_t odd = 1; odd <= top; odd += 2) {
      const std::uint32_t j = odd << e;
      const BigInteger& binomial = binomials[j];
      const std::uint32_t factor = leastFactor[odd / 2];
      const bool positive = (m - j) % 2 == 0;
      BigInteger& target = factor == odd || odd == 1 ? sum : gathered[factor];
      const BigInteger& power =
          factor == odd || odd == 1 ? powers[odd / 2] : powers[odd / factor / 2];
      if (positive) {
        target += binomial * power;
      } else {
        target -= binomial * power;
      }
    }
    std::vector<std::map<std::uint32_t, BigInteger>::iterator> factors;
    for (auto it = gathered.begin(); it != gathered.end(); ++it) factors.push_back(it);
    pool.ForEach(factors.size(), [&](std::size_t i, unsigned) {
      factors[i]->second = Multiply(powers[factors[i]->first / 2], factors[i]->second);
    });
    for (const auto& [factor, product] : gathered) sum += product;
    count <<= n;
    count += sum;
    progress.Report(0.5 + 0.5 * double(levels + 1 - e) / (double(levels) + 2));
  }
  return count;
}

}  // namespace exact
