// Word arithmetic modulo a prime below 2^32 for the exact count's tests: a count's digits
// reduced, and the count from the definition's sum, with no big numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace exact_test {

struct Modulus {
  std::uint64_t value;

  std::uint64_t Add(std::uint64_t a, std::uint64_t b) const { return (a + b) % value; }
  std::uint64_t Multiply(std::uint64_t a, std::uint64_t b) const { return a * b % value; }
  std::uint64_t Power(std::uint64_t base, std::uint64_t exponent) const {
    std::uint64_t result = 1;
    for (base %= value; exponent != 0; exponent >>= 1, base = Multiply(base, base)) {
      if (exponent & 1) result = Multiply(result, base);
    }
    return result;
  }
  std::uint64_t Inverse(std::uint64_t a) const { return Power(a, value - 2); }
  std::uint64_t Factorial(std::uint64_t n) const {
    std::uint64_t result = 1;
    for (std::uint64_t i = 2; i <= n; ++i) result = Multiply(result, i);
    return result;
  }
  std::uint64_t OfDigits(const std::string& digits) const {
    std::uint64_t result = 0;
    for (char digit : digits) result = (result * 10 + std::uint64_t(digit - '0')) % value;
    return result;
  }
  // Sum over j of (-1)^(M-j) C(M, j) j^N.
  std::uint64_t SurjectionsByTheSum(std::uint64_t n, std::uint64_t m) const {
    std::uint64_t sum = 0;
    std::uint64_t binomial = 1;  // C(M, j)
    for (std::uint64_t j = 0; j <= m; ++j) {
      const std::uint64_t term = Multiply(binomial, Power(j, n));
      sum = (m - j) % 2 == 0 ? Add(sum, term) : Add(sum, value - term);
      binomial = Multiply(Multiply(binomial, m - j), Inverse(j + 1));
    }
    return sum;
  }
};

// The largest primes below 2^32.
constexpr std::array<Modulus, 3> kModuli = {Modulus{4294967291u}, Modulus{4294967279u},
                                            Modulus{4294967231u}};

}  // namespace exact_test
