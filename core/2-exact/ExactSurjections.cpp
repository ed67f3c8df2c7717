// The exact count by the inclusion-exclusion sum, M! · S(N, M) = sum over j of
// (-1)^(M-j) C(M, j) j^N.
#include "core/2-exact/ExactSurjections.h"

#include <cmath>

#include "core/2-exact/BigInteger.h"

namespace exact {

CountSize SizeOfCount(std::uint32_t n, std::uint32_t m) {
  CountSize size;
  // The count is at most M^N.
  const double bits = m < 2 ? 1.0 : std::ceil(double(n) * std::log2(double(m))) + 1;
  size.bits = static_cast<std::uint64_t>(bits);
  size.decimalDigits = static_cast<std::uint64_t>(std::ceil(bits * std::log10(2.0))) + 1;
  size.peakBytes = 4 * size.bits / 8 + 4096;
  size.estimatedSeconds = 0;
  return size;
}

std::string SurjectionCountDigits(std::uint32_t n, std::uint32_t m, const ProgressReport&) {
  if (m > n || (m == 0) != (n == 0)) return "0";
  BigInteger sum = 0;
  BigInteger binomial = 1;  // C(M, j)
  for (std::uint32_t j = m;; --j) {
    BigInteger term = binomial * boost::multiprecision::pow(BigInteger(j), n);
    if ((m - j) % 2 == 0) {
      sum += term;
    } else {
      sum -= term;
    }
    if (j == 0) break;
    binomial = binomial * j / (m - j + 1);
  }
  return sum.str();
}

}  // namespace exact
