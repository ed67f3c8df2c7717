// The library calls behind BigInteger's own functions.
#include "core/2-exact/BigInteger.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/2-exact/TransformProduct.h"

namespace exact {
namespace {

#ifndef EXACT_BIG_INTEGER_GMP
// Below this many words in the shorter factor, cpp_int's own product is the faster: 32 Kibit
// with 32-bit words (WebAssembly under node), 64 Kibit with 64-bit ones.
constexpr std::size_t kTransformWords = (kWordBits == 32 ? 32768 : 65536) / kWordBits;
// Below this many words of the wrap, cpp_int's whole product, folded, is the faster.
constexpr std::size_t kWrapWords = (kWordBits == 32 ? 16384 : 32768) / kWordBits;

// cpp_int's limbs as our transforms' words, the same type where cpp_int is the build's (Windows,
// WebAssembly) and of the same size elsewhere.
static_assert(sizeof(boost::multiprecision::limb_type) == sizeof(Word));
const Word* WordsOf(const BigInteger& x) {
  return reinterpret_cast<const Word*>(x.backend().limbs());
}
// x's limbs made that many, for a result to be written in, and normalised after.
Word* ResizedWords(BigInteger& x, std::size_t words) {
  x.backend().resize(words, words);
  return reinterpret_cast<Word*>(x.backend().limbs());
}

// The product of the integers in [low, high), halved so that the factors stay of like size.
BigInteger Product(std::uint32_t low, std::uint32_t high) {
  if (high - low <= 16) {
    BigInteger product = 1;
    for (std::uint32_t i = low; i < high; ++i) product *= i;
    return product;
  }
  const std::uint32_t middle = low + (high - low) / 2;
  return Multiply(Product(low, middle), Product(middle, high));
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

// x - q d is found modulo a wrap this many bits longer than the divisor, far more than the few
// divisors it may lie from 0.
constexpr unsigned kRemainderMarginBits = 16;

// Below this many bits a divisor's reciprocal costs more than it saves.
constexpr unsigned kReciprocalBits = 2048;

unsigned Bits(const BigInteger& x) { return x == 0 ? 0 : unsigned(msb(x)) + 1; }

// floor(4^bits / d) for d of that many bits, give or take a few units (Divide sets the last ones
// right): the reciprocal h of d's upper half, x = h 2^shift, then one step of Newton's iteration,
// y = x + x (4^bits - d x) / 4^bits. Only the upper bits of 4^bits - d x that reach y's units are
// multiplied, so that the step costs about one product of the divisor's length.
BigInteger Reciprocal(const BigInteger& d, unsigned bits) {
  if (bits <= kReciprocalBits) return (BigInteger(1) << (2 * bits)) / d;
  const unsigned upper = bits / 2 + 2;
  const unsigned shift = bits - upper;
  const BigInteger half = Reciprocal(d >> shift, upper);
  // (4^bits - d x) / 2^shift, then x (4^bits - d x) / 4^bits = h error / 4^upper.
  const BigInteger error = (BigInteger(1) << (2 * bits - shift)) - Multiply(d, half);
  const unsigned dropped = upper - 4;
  const BigInteger step = Multiply(half, abs(error) >> dropped) >> (2 * upper - dropped);
  const BigInteger x = half << shift;
  return error < 0 ? BigInteger(x - step) : BigInteger(x + step);
}

// The least power of two of at least 2 words that holds this many bits.
std::size_t WrapWords(unsigned bits) {
  std::size_t words = 2;
  while (words * kWordBits < bits) words *= 2;
  return words;
}

// x times the factor modulo its wrap, x of at most the wrap's words.
BigInteger TimesPrepared(const PreparedFactor& factor, const BigInteger& x) {
  BigInteger product;
  factor.MultiplyModuloWrap(WordsOf(x), x.backend().size(), ResizedWords(product, factor.Length()));
  product.backend().normalize();
  return product;
}
#endif

}  // namespace

BigInteger Multiply(const BigInteger& a, const BigInteger& b) {
#ifdef EXACT_BIG_INTEGER_GMP
  return a * b;
#else
  const auto& x = a.backend();
  const auto& y = b.backend();
  if (std::min(x.size(), y.size()) < kTransformWords || !FitsTransforms(x.size(), y.size())) {
    return a * b;
  }
  BigInteger product;
  MultiplyByTransforms(WordsOf(a), x.size(), WordsOf(b), y.size(),
                       ResizedWords(product, x.size() + y.size()));
  product.backend().normalize();
  if ((a < 0) != (b < 0)) product.backend().negate();
  return product;
#endif
}

#ifndef EXACT_BIG_INTEGER_GMP
BigInteger MultiplyModuloWrap(const BigInteger& a, const BigInteger& b, std::size_t words) {
  if (words < kWrapWords || !FitsTransforms(words, 0)) {
    const BigInteger product = a * b;
    const unsigned bits = unsigned(words) * kWordBits;
    return (product >> bits) + (product & ((BigInteger(1) << bits) - 1));
  }
  BigInteger product;
  MultiplyModuloWrap(WordsOf(a), a.backend().size(), WordsOf(b), b.backend().size(), words,
                     ResizedWords(product, words));
  product.backend().normalize();
  return product;
}

void MultiplyTwiceModuloWrap(const BigInteger& a, const BigInteger& b, const BigInteger& c,
                             std::size_t words, BigInteger& first, BigInteger& second) {
  if (words < kWrapWords || !FitsTransforms(words, 0)) {
    first = MultiplyModuloWrap(a, b, words);
    second = MultiplyModuloWrap(a, c, words);
    return;
  }
  const PreparedFactor prepared(WordsOf(a), a.backend().size(), words);
  first = TimesPrepared(prepared, b);
  second = TimesPrepared(prepared, c);
}
#endif

BigInteger Factorial(std::uint32_t m) {
#ifdef EXACT_BIG_INTEGER_GMP
  BigInteger factorial;
  mpz_fac_ui(factorial.backend().data(), m);
  return factorial;
#else
  return Product(1, m + 1);
#endif
}

std::string ToDecimal(const BigInteger& x) {
#ifdef EXACT_BIG_INTEGER_GMP
  return x.str();
#else
  // powers[k] = 10^(kLeafDigits 2^k), up to the first whose square exceeds x: a square is
  // computed only where the lengths leave that open, a reciprocal only for a power kept.
  std::vector<BigInteger> values{boost::multiprecision::pow(BigInteger(10), kLeafDigits)};
  if (x < values[0]) return x.str();
  const unsigned bits = Bits(x);
  while (2 * (Bits(values.back()) - 1) < bits) {
    BigInteger square = Multiply(values.back(), values.back());
    if (square > x) break;
    values.push_back(std::move(square));
  }
  std::vector<Divisor> powers;
  for (BigInteger& value : values) powers.emplace_back(std::move(value));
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

// Each division takes two products by the reciprocal and the divisor: where they are long enough
// for the transforms, each is transformed once for all of them, at a wrap that holds the whole
// product by the reciprocal and, for x - q d, the remainder's range.
Divisor::Divisor(BigInteger divisor) : divisor_(std::move(divisor)), bits_(Bits(divisor_)) {
  if (bits_ <= kReciprocalBits) return;
  reciprocal_ = Reciprocal(divisor_, bits_);
  if (WrapWords(bits_ + kRemainderMarginBits) >= kWrapWords &&
      FitsTransforms(WrapWords(2 * bits_ + 4), 0)) {
    reciprocalTransforms_ = PreparedFactor(WordsOf(reciprocal_), reciprocal_.backend().size(),
                                           WrapWords(2 * bits_ + 4));
    divisorTransforms_ = PreparedFactor(WordsOf(divisor_), divisor_.backend().size(),
                                        WrapWords(bits_ + kRemainderMarginBits));
  }
}

// Barrett: for x below 4^bits, q = ((x >> (bits - 1)) R) >> (bits + 1) falls short of the
// quotient by at most 2 with R = floor(4^bits / d), by a few more either way with R's last units
// off.
void Divisor::Divide(const BigInteger& x, BigInteger& quotient, BigInteger& remainder) const {
  if (reciprocal_ == 0) {
    divide_qr(x, divisor_, quotient, remainder);
    return;
  }
  if (const unsigned bits = Bits(x); bits > 2 * bits_) {
    // Longer than the reciprocal serves, as a cofactor is beside a short node of the tree of
    // products: the upper 2 bits first, which leaves bits_ fewer.
    const unsigned shift = bits - 2 * bits_;
    BigInteger upperQuotient, upperRemainder;
    Divide(x >> shift, upperQuotient, upperRemainder);
    const BigInteger lower = x & ((BigInteger(1) << shift) - 1);
    Divide((upperRemainder << shift) + lower, quotient, remainder);
    quotient += upperQuotient << shift;
    return;
  }
  if (Bits(x) <= bits_ + 3) {
    // A quotient below 16, as for a sibling in a tree of products: a few subtractions.
    quotient = 0;
    remainder = x;
  } else {
    const BigInteger upper = x >> (bits_ - 1);
    quotient = (reciprocalTransforms_.Length() != 0 ? TimesPrepared(reciprocalTransforms_, upper)
                                                    : Multiply(upper, reciprocal_)) >>
               (bits_ + 1);
    remainder = RemainderOf(x, quotient);
  }
  while (remainder < 0) {
    remainder += divisor_;
    --quotient;
  }
  while (remainder >= divisor_) {
    remainder -= divisor_;
    ++quotient;
  }
}

// x - q d, which lies within a few divisors of 0 (q off by a few units, as the reciprocal is):
// modulo a wrap of more than 2^kRemainderMarginBits divisors, set in that range.
BigInteger Divisor::RemainderOf(const BigInteger& x, const BigInteger& quotient) const {
  const std::size_t words = WrapWords(bits_ + kRemainderMarginBits);
  const unsigned wrapBits = unsigned(words) * kWordBits;
  const BigInteger wrap = (BigInteger(1) << wrapBits) - 1;
  // x, below the wrap's square, folded once.
  BigInteger remainder =
      (x >> wrapBits) + (x & wrap) -
      (divisorTransforms_.Length() != 0 ? TimesPrepared(divisorTransforms_, quotient)
                                        : MultiplyModuloWrap(quotient, divisor_, words));
  while (remainder < 0) remainder += wrap;
  while (remainder >= wrap) remainder -= wrap;
  if (remainder > (wrap >> 1)) remainder -= wrap;
  return remainder;
}

BigInteger Divisor::Remainder(const BigInteger& x) const {
  BigInteger quotient, remainder;
  Divide(x, quotient, remainder);
  return remainder;
}
#endif

}  // namespace exact
