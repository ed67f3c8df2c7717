// The library calls behind BigInteger's own functions.
#include "core/2-exact/BigInteger.h"

namespace exact {
namespace {

#ifndef EXACT_BIG_INTEGER_GMP
// The product of the integers in [low, high), halved so that the factors stay of like size.
BigInteger Product(std::uint32_t low, std::uint32_t high) {
  if (high - low <= 16) {
    BigInteger product = 1;
    for (std::uint32_t i = low; i < high; ++i) product *= i;
    return product;
  }
  const std::uint32_t middle = low + (high - low) / 2;
  return Product(low, middle) * Product(middle, high);
}
#endif

}  // namespace

BigInteger Factorial(std::uint32_t m) {
#ifdef EXACT_BIG_INTEGER_GMP
  BigInteger factorial;
  mpz_fac_ui(factorial.backend().data(), m);
  return factorial;
#else
  return Product(1, m + 1);
#endif
}

}  // namespace exact
