// Sum over j <= M of (-1)^(M-j) C(M, j) j^N, with j = o 2^e, o odd, taken as
// sum over e of 2^(eN) A_e, A_e = sum over o of (-1)^(M-j) C(M, j) o^N: only odd powers are
// raised. Within A_e, the terms of the composite o = f g with f the least prime factor of o are
// gathered as f^N times the sum of their coefficients times g^N, so that a long product is taken
// once for each such f instead of once for each composite o; g^N itself, for an odd g up to M / 3,
// is the product of two shorter powers when g is composite.
#include "core/2-exact/PowerSum.h"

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

}  // namespace

BigInteger SurjectionsByPowerSum(std::uint32_t n, std::uint32_t m, const ProgressReport& progress) {
  // The row C(M, k), each from its neighbour by an exact division.
  std::vector<BigInteger> binomials(std::size_t(m) + 1);
  binomials[0] = 1;
  for (std::uint32_t k = 0; k < m / 2; ++k) {
    binomials[k + 1] = binomials[k] * (m - k) / (k + 1);
  }
  for (std::uint32_t k = m / 2 + 1; k <= m; ++k) binomials[k] = binomials[m - k];
  // powers[o / 2] = o^N for 1, the odd primes up to M and the odd composites up to M / 3.
  std::vector<BigInteger> powers((std::size_t(m) + 1) / 2);
  std::vector<std::uint32_t> leastFactor((std::size_t(m) + 1) / 2);
  double reported = 0;
  for (std::uint32_t odd = 1; odd <= m; odd += 2) {
    const std::uint32_t factor = odd == 1 ? 1 : LeastOddPrimeFactor(odd);
    leastFactor[odd / 2] = factor;
    if (factor == odd) {
      powers[odd / 2] = boost::multiprecision::pow(BigInteger(odd), n);
    } else if (odd == 1) {
      powers[0] = 1;
    } else if (3 * odd <= m) {
      powers[odd / 2] = powers[factor / 2] * powers[odd / factor / 2];
    }
    const double share = 0.5 * double(odd) / (double(m) + 1);
    if (progress && share >= reported + 0.01) {
      progress(share);
      reported = share;
    }
  }
  BigInteger count = 0;
  std::uint32_t levels = 0;
  while ((std::uint64_t(1) << (levels + 1)) <= m) ++levels;
  for (std::uint32_t e = levels + 1; e-- > 0;) {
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
    for (const auto& [factor, coefficients] : gathered) sum += powers[factor / 2] * coefficients;
    count <<= n;
    count += sum;
    const double share = 0.5 + 0.5 * double(levels + 1 - e) / (double(levels) + 2);
    if (progress && share >= reported + 0.01) {
      progress(share);
      reported = share;
    }
  }
  return count;
}

}  // namespace exact
