// Sum over j <= M of (-1)^(M-j) C(M, j) j^N, with j = o 2^e, o odd, taken as
// sum over e of 2^(eN) A_e, A_e = sum over o of (-1)^(M-j) C(M, j) o^N: only the odd powers are
// raised, each once, and an odd composite's as the product of two earlier ones.
#include "core/2-exact/PowerSum.h"

#include <cstddef>
#include <vector>

namespace exact {

BigInteger SurjectionsByPowerSum(std::uint32_t n, std::uint32_t m, const ProgressReport& progress) {
  // The row C(M, k), each from its neighbour by an exact division.
  std::vector<BigInteger> binomials(std::size_t(m) + 1);
  binomials[0] = 1;
  for (std::uint32_t k = 0; k < m / 2; ++k) {
    binomials[k + 1] = binomials[k] * (m - k) / (k + 1);
  }
  for (std::uint32_t k = m / 2 + 1; k <= m; ++k) binomials[k] = binomials[m - k];
  // powers[o / 2] = o^N for odd o; a composite o is f · (o / f) with f its least prime factor.
  std::vector<BigInteger> powers((std::size_t(m) + 1) / 2);
  std::vector<BigInteger> sums;  // A_e
  double reported = 0;
  for (std::uint32_t odd = 1; odd <= m; odd += 2) {
    std::uint32_t factor = 3;
    while (factor * factor <= odd && odd % factor != 0) factor += 2;
    BigInteger& power = powers[odd / 2];
    if (odd > 1 && factor * factor <= odd) {
      power = powers[factor / 2] * powers[odd / factor / 2];
    } else {
      power = boost::multiprecision::pow(BigInteger(odd), n);
    }
    std::size_t e = 0;
    for (std::uint64_t j = odd; j <= m; j *= 2, ++e) {
      if (sums.size() <= e) sums.emplace_back(0);
      if ((m - j) % 2 == 0) {
        sums[e] += binomials[j] * power;
      } else {
        sums[e] -= binomials[j] * power;
      }
    }
    const double share = double(odd) / (double(m) + 1);
    if (progress && share >= reported + 0.01) {
      progress(share);
      reported = share;
    }
  }
  BigInteger count = 0;
  for (std::size_t e = sums.size(); e-- > 0;) {
    count <<= n;
    count += sums[e];
  }
  return count;
}

}  // namespace exact
