// S(N, M) <= M^N / M! (the surjections are among the M^N functions), and
// S(N, M) <= C(N, M) M^(N-M) / 2 (Rennie and Dobson, 1969), the closer one when M is near N.
// A few bits of margin cover the rounding of the logarithms.
#include "core/2-exact/CountBounds.h"

#include <algorithm>
#include <cmath>

namespace exact {

namespace {

// lgamma writes the sign of its result into a global, a race once the window and the count's own
// thread both size counts; the C library's reentrant form, where it has one, gives the same value.
double LogGamma(double x) {
#if defined(__GLIBC__)
  int sign = 0;
  return lgamma_r(x, &sign);
#else
  return std::lgamma(x);
#endif
}

}  // namespace

double Log2Factorial(std::uint32_t m) { return LogGamma(double(m) + 1) / std::log(2.0); }

double Log2StirlingBound(std::uint32_t n, std::uint32_t m) {
  const double log2M = std::log2(double(m));
  const double allFunctions = double(n) * log2M - Log2Factorial(m);
  const double binomialBound =
      Log2Factorial(n) - Log2Factorial(m) - Log2Factorial(n - m) + double(n - m) * log2M - 1;
  const double bound = std::min(allFunctions, binomialBound);
  return std::max(bound, 0.0) * (1 + 1e-12) + 4;
}

}  // namespace exact
