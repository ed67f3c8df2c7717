// The library calls behind BigInteger's own functions.
#include "core/2-exact/BigInteger.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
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
void AppendDecimal(const BigInteger& x, const std::vector<Divisor>& powers, int level,
                   std::string& text) {
  if (level < 0) {
    const std::string digits = x.str();
    const std::size_t end = text.size() + kLeafDigits;
    text.resize(end, '0');
    std::copy(digits.begin(), digits.end(), text.begin() + std::ptrdiff_t(end - digits.size()));
    return;
  }
  BigInteger quotient, remainder;
  powers[level].Divide(x, quotient, remainder);
  AppendDecimal(quotient, powers, level - 1, text);
  AppendDecimal(remainder, powers, level - 1, text);
}

// Below this many bits a divisor's reciprocal costs more than it saves.
constexpr unsigned kReciprocalBits = 2048;

unsigned Bits(const BigInteger& x) { return x == 0 ? 0 : unsigned(msb(x)) + 1; }

// floor(4^bits / d) for d of that many bits: the reciprocal of d's upper half, then one step
// of Newton's iteration, y = x + x (4^bits - d x) / 4^bits, and the last units set right.
BigInteger Reciprocal(const BigInteger& d, unsigned bits) {
  const BigInteger whole = BigInteger(1) << (2 * bits);
  if (bits <= kReciprocalBits) return whole / d;
  const unsigned upper = bits / 2 + 2;
  const BigInteger x = Reciprocal(d >> (bits - upper), upper) << (bits - upper);
  BigInteger y = x + ((x * (whole - d * x)) >> (2 * bits));
  BigInteger rest = whole - y * d;
  while (rest < 0) {
    --y;
    rest += d;
  }
  while (rest >= d) {
    ++y;
    rest -= d;
  }
  return y;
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
  BigInteger power = boost::multiprecision::pow(BigInteger(10), kLeafDigits);
  if (x < power) return x.str();
  std::vector<Divisor> powers;
  for (; power <= x; power *= power) powers.emplace_back(power);
  powers.emplace_back(power);
  // Only the last whose square exceeds x is needed above the others.
  while (powers.size() > 1 &&
         powers[powers.size() - 2].Value() * powers[powers.size() - 2].Value() > x) {
    powers.pop_back();
  }
  std::string text;
  AppendDecimal(x, powers, static_cast<int>(powers.size()) - 1, text);
  return text.substr(text.find_first_not_of('0'));
#endif
}

#ifdef EXACT_BIG_INTEGER_GMP
Divisor::Divisor(BigInteger divisor) : divisor_(std::move(divisor)) {}

void Divisor::Divide(const BigInteger& x, BigInteger& quotient, BigInteger& remainder) const {
  divide_qr(x, divisor_, quotient, remainder);
}

BigInteger Divisor::Remainder(const BigInteger& x) const { return x % divisor_; }
#else
Divisor::Divisor(BigInteger divisor) : divisor_(std::move(divisor)), bits_(Bits(divisor_)) {
  if (bits_ > kReciprocalBits) reciprocal_ = Reciprocal(divisor_, bits_);
}

// Barrett: for x below 4^bits, q = ((x >> (bits - 1)) R) >> (bits + 1) falls short of the
// quotient by at most 2.
void Divisor::Divide(const BigInteger& x, BigInteger& quotient, BigInteger& remainder) const {
  if (reciprocal_ == 0 || Bits(x) > 2 * bits_) {
    divide_qr(x, divisor_, quotient, remainder);
    return;
  }
  quotient = ((x >> (bits_ - 1)) * reciprocal_) >> (bits_ + 1);
  remainder = x - quotient * divisor_;
  while (remainder >= divisor_) {
    remainder -= divisor_;
    ++quotient;
  }
}

BigInteger Divisor::Remainder(const BigInteger& x) const {
  BigInteger quotient, remainder;
  Divide(x, quotient, remainder);
  return remainder;
}
#endif

}  // namespace exact
