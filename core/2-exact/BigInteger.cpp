// The library calls behind BigInteger's own functions.
#include "core/2-exact/BigInteger.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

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

// cpp_int writes its digits by dividing by one word at a time, which takes a time that grows
// with the square of the length, with a large factor: above a few hundred digits, the number is
// split into halves of a power of ten, 10^(kLeafDigits 2^k), recursively.
constexpr std::size_t kLeafDigits = 512;

// Appends x < 10^(kLeafDigits 2^(level + 1)) in exactly that many digits, leading zeros
// included.
void AppendDecimal(const BigInteger& x, const std::vector<BigInteger>& powers, int level,
                   std::string& text) {
  if (level < 0) {
    const std::string digits = x.str();
    const std::size_t end = text.size() + kLeafDigits;
    text.resize(end, '0');
    std::copy(digits.begin(), digits.end(), text.begin() + std::ptrdiff_t(end - digits.size()));
    return;
  }
  BigInteger quotient, remainder;
  divide_qr(x, powers[level], quotient, remainder);
  AppendDecimal(quotient, powers, level - 1, text);
  AppendDecimal(remainder, powers, level - 1, text);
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

double SecondsForBigWork(double bits) {
#ifdef EXACT_BIG_INTEGER_GMP
  // 0.115 s at 10^6 bits and 2.1 s at 10^7.
  return 0.115 * std::pow(bits / 1e6, 1.26);
#else
  // cpp_int's division takes a time that grows with the square of the length: 1.9 s at 10^6
  // bits under wine.
  return 1.9 * (bits / 1e6) * (bits / 1e6);
#endif
}

std::string ToDecimal(const BigInteger& x) {
#ifdef EXACT_BIG_INTEGER_GMP
  return x.str();
#else
  // powers[k] = 10^(kLeafDigits 2^k), up to the first whose square exceeds x.
  std::vector<BigInteger> powers{boost::multiprecision::pow(BigInteger(10), kLeafDigits)};
  while (powers.back() * powers.back() <= x) powers.push_back(powers.back() * powers.back());
  if (x < powers[0]) return x.str();
  std::string text;
  AppendDecimal(x, powers, static_cast<int>(powers.size()) - 1, text);
  return text.substr(text.find_first_not_of('0'));
#endif
}

}  // namespace exact
