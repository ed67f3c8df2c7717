// The short counts' sums on GMP's mpn functions, in limbs on the stack. Near M = N,
// S(N, N - d) = sum over k < d of <<d, k>> C(N + d - 1 - k, 2d), with the second-order Eulerian
// numbers <<d, k>>, below 2^64 for d <= 17: a few short products, then M!.
#include "core/2-exact/LimbCount.h"

#include <gmp.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "core/2-exact/BigInteger.h"

namespace exact {
namespace {

static_assert(GMP_NUMB_BITS == 64 && GMP_NAIL_BITS == 0);
constexpr mp_limb_t kLimbMax = ~mp_limb_t(0);

// The digits of {limbs, length}, which it overwrites, followed by that many zeros: written by
// GMP straight into the text's own buffer, as digit values then made characters in place.
std::string Decimal(mp_limb_t* limbs, std::size_t length, std::size_t zeros = 0) {
  while (length > 1 && limbs[length - 1] == 0) --length;
  if (length == 1 && limbs[0] == 0) return "0";
  // At most 64 log10(2) < 19.3 digits a limb, and GMP's one more.
  std::string text(length * 20 + 1 + zeros, '0');
  auto* digits = reinterpret_cast<unsigned char*>(text.data());
  const std::size_t count = mpn_get_str(digits, 10, limbs, mp_size_t(length));
  std::size_t first = 0;
  while (first + 1 < count && digits[first] == 0) ++first;
  for (std::size_t i = first; i < count; ++i) {
    digits[i] = static_cast<unsigned char>('0' + digits[i]);
  }
  text.resize(count + zeros);
  if (first != 0) text.erase(0, first);
  return text;
}

// {x, length} times word, growing by a limb while below limbs; returns the new length.
std::size_t MultiplyInPlace(mp_limb_t* x, std::size_t length, mp_limb_t word, std::size_t limbs) {
  const mp_limb_t carry = mpn_mul_1(x, x, mp_size_t(length), word);
  if (carry != 0 && length < limbs) x[length++] = carry;
  return length;
}

// x^2 modulo 2^(64 limbs) in place, scratch of 2 limbs limbs; returns the new length.
std::size_t SquareInPlace(mp_limb_t* x, std::size_t length, std::size_t limbs, mp_limb_t* scratch) {
  mpn_sqr(scratch, x, mp_size_t(length));
  std::size_t squared = std::min(2 * length, limbs);
  while (squared > 1 && scratch[squared - 1] == 0) --squared;
  std::copy(scratch, scratch + squared, x);
  return squared;
}

// Below this many limbs of o^N, a chain of products by a limb beats squaring.
constexpr double kChainLimbs = 6;

// o^N modulo 2^(64 limbs) in power, from w = o^r, the largest power of o that fits a limb: a
// chain of products by w for a short power, else w^(N / r) by squaring; returns its length.
std::size_t OddPower(std::uint32_t o, std::uint32_t n, std::size_t limbs, mp_limb_t* power,
                     mp_limb_t* scratch) {
  power[0] = 1;
  if (o == 1) return 1;
  mp_limb_t word = o;
  std::uint32_t perWord = 1;
  while (word <= kLimbMax / o) {
    word *= o;
    ++perWord;
  }
  mp_limb_t rest = 1;
  for (std::uint32_t i = 0; i < n % perWord; ++i) rest *= o;
  const std::uint32_t words = n / perWord;
  std::size_t length = 1;
  if (double(words) <= kChainLimbs) {
    power[0] = rest;
    for (std::uint32_t i = 0; i < words; ++i) {
      length = MultiplyInPlace(power, length, word, limbs);
    }
    return length;
  }
  power[0] = word;
  for (int bit = std::bit_width(words) - 2; bit >= 0; --bit) {
    length = SquareInPlace(power, length, limbs, scratch);
    if ((words >> bit) & 1) length = MultiplyInPlace(power, length, word, limbs);
  }
  return MultiplyInPlace(power, length, rest, limbs);
}

// {sum, room} += or -= {term, length} modulo 2^(64 room), length <= room.
void Accumulate(mp_limb_t* sum, std::size_t room, const mp_limb_t* term, std::size_t length,
                bool positive) {
  if (positive) {
    const mp_limb_t carry = mpn_add_n(sum, sum, term, mp_size_t(length));
    if (room > length) mpn_add_1(sum + length, sum + length, mp_size_t(room - length), carry);
  } else {
    const mp_limb_t borrow = mpn_sub_n(sum, sum, term, mp_size_t(length));
    if (room > length) mpn_sub_1(sum + length, sum + length, mp_size_t(room - length), borrow);
  }
}

// The row C(M, j), j <= M / 2: one limb each for M <= 67, else a few (C(M, j) (M - j) < 2^(M + 9)
// for the M of a short count). A row of one-limb binomials is kept on the stack.
class BinomialRow {
 public:
  explicit BinomialRow(std::uint32_t m) : m_(m), width_(m / 64 + 2) {
    const std::size_t half = m / 2 + 1;
    mp_limb_t* limbs = inline_;
    if (half * width_ > kInlineLimbs) {
      heap_.resize(half * width_);
      limbs = heap_.data();
    }
    limbs_ = limbs;
    limbs[0] = 1;
    lengths_[0] = 1;
    for (std::uint32_t j = 0; j + 1 < half; ++j) {
      mp_limb_t* next = limbs + (j + 1) * width_;
      std::size_t length = lengths_[j];
      const mp_limb_t carry = mpn_mul_1(next, limbs + j * width_, mp_size_t(length), m - j);
      if (carry != 0) next[length++] = carry;
      mpn_divexact_1(next, next, mp_size_t(length), j + 1);
      if (next[length - 1] == 0) --length;
      lengths_[j + 1] = length;
    }
  }
  const mp_limb_t* Limbs(std::uint32_t j) const { return limbs_ + Fold(j) * width_; }
  std::size_t Length(std::uint32_t j) const { return lengths_[Fold(j)]; }

 private:
  static constexpr std::size_t kInlineLimbs = 34 * 3;
  // M! fits the count's limbs: M < 540 for 64 of them.
  static_assert(kShortCountLimbs <= 64);
  static constexpr std::size_t kLongestRow = 540 / 2 + 1;
  std::uint32_t Fold(std::uint32_t j) const { return std::min(j, m_ - j); }
  std::uint32_t m_;
  std::size_t width_;
  mp_limb_t inline_[kInlineLimbs];
  std::vector<mp_limb_t> heap_;
  const mp_limb_t* limbs_;
  std::size_t lengths_[kLongestRow];
};

std::size_t FactorsFive(std::uint32_t m) {
  std::size_t fives = 0;
  for (std::uint32_t power = 5; power <= m; power *= 5) fives += m / power;
  return fives;
}

// {factorial, length} times the factors of (from, to], less their factors 5 and as many factors
// 2: from the factors themselves, or, where they have fewer (65 alone has a 5 and no 2), from the
// product, which holds more 2s than M! has 5s; returns the new length.
std::size_t MultiplyFactors(std::uint32_t from, std::uint32_t to, mp_limb_t* factorial,
                            std::size_t length, std::size_t limbs) {
  std::size_t twos = FactorsFive(to) - FactorsFive(from);
  mp_limb_t word = 1;
  for (std::uint32_t i = from + 1; i <= to; ++i) {
    mp_limb_t factor = i;
    while (factor % 5 == 0) factor /= 5;
    const std::size_t shift = std::min<std::size_t>(twos, std::countr_zero(factor));
    factor >>= shift;
    twos -= shift;
    mp_limb_t product;
    if (__builtin_mul_overflow(word, factor, &product)) {
      length = MultiplyInPlace(factorial, length, word, limbs);
      product = factor;
    }
    word = product;
  }
  length = MultiplyInPlace(factorial, length, word, limbs);
  if (twos != 0) {  // fewer than 64: at most 31 factors
    mpn_rshift(factorial, factorial, mp_size_t(length), unsigned(twos));
    if (length > 1 && factorial[length - 1] == 0) --length;
  }
  return length;
}

// M! / 10^(its factors 5) for M a multiple of 32 below kLongestFactorial, made once; M! fits 64
// limbs below that.
constexpr std::uint32_t kFactorialStep = 32;
constexpr std::uint32_t kLongestFactorial = 544;
class FactorialTable {
 public:
  FactorialTable() {
    std::vector<mp_limb_t> factorial(kShortCountLimbs, 0);
    factorial[0] = 1;
    std::size_t length = 1;
    for (std::uint32_t m = 0;; m += kFactorialStep) {
      starts_.push_back(limbs_.size());
      limbs_.insert(limbs_.end(), factorial.begin(), factorial.begin() + std::ptrdiff_t(length));
      if (m + kFactorialStep >= kLongestFactorial) break;
      length = MultiplyFactors(m, m + kFactorialStep, factorial.data(), length, kShortCountLimbs);
    }
    starts_.push_back(limbs_.size());
  }
  // Copies (M / 32 * 32)! / 10^... into factorial; returns its length.
  std::size_t Copy(std::uint32_t m, mp_limb_t* factorial) const {
    const std::size_t entry = m / kFactorialStep;
    std::copy(limbs_.begin() + std::ptrdiff_t(starts_[entry]),
              limbs_.begin() + std::ptrdiff_t(starts_[entry + 1]), factorial);
    return starts_[entry + 1] - starts_[entry];
  }

 private:
  std::vector<mp_limb_t> limbs_;
  std::vector<std::size_t> starts_;
};

// M! / 10^zeros in {factorial, result}, zeros the number of factors 5 of M!: the digits then
// take a shorter number, and the zeros come free. For M < kLongestFactorial.
std::size_t FactorialWithoutTens(std::uint32_t m, mp_limb_t* factorial, std::size_t limbs,
                                 std::size_t& zeros) {
  static const FactorialTable table;
  zeros = FactorsFive(m);
  const std::size_t length = table.Copy(m, factorial);
  return MultiplyFactors(m / kFactorialStep * kFactorialStep, m, factorial, length, limbs);
}

// S(N, N - d) in stirling, for d <= kNearDistance, N < 2^32: below 2^(64 d + 64 + 5).
constexpr std::size_t kNearLimbs = kNearDistance + 3;
std::size_t NearStirling(std::uint32_t n, std::uint32_t d, mp_limb_t* stirling) {
  // S(N, N) = 1, S(N, N - 1) = C(N, 2).
  stirling[0] = d == 0 ? 1 : mp_limb_t(n) * (n - 1) / 2;
  if (d <= 1) return 1;
  mp_limb_t eulerian[kNearDistance] = {1};  // <<i, k>> for the row i in hand
  for (std::uint32_t i = 1; i <= d; ++i) {
    for (std::uint32_t k = i - 1; k >= 1; --k) {
      eulerian[k] = (k + 1) * eulerian[k] + (2 * i - k - 1) * eulerian[k - 1];
    }
  }
  // binomial = C(x, 2d) for x = N + d - 1 - k, built by C(x, i + 1) = C(x, i) (x - i) / (i + 1).
  const std::uint64_t top = std::uint64_t(n) + d - 1;
  mp_limb_t binomial[kNearLimbs] = {1};
  std::size_t length = 1;
  for (std::uint32_t i = 0; i < 2 * d; ++i) {
    length = MultiplyInPlace(binomial, length, top - i, kNearLimbs);
    mpn_divexact_1(binomial, binomial, mp_size_t(length), i + 1);
    if (length > 1 && binomial[length - 1] == 0) --length;
  }
  std::fill(stirling, stirling + kNearLimbs, 0);
  for (std::uint32_t k = 0; k < d; ++k) {
    const mp_limb_t carry = mpn_addmul_1(stirling, binomial, mp_size_t(length), eulerian[k]);
    mpn_add_1(stirling + length, stirling + length, mp_size_t(kNearLimbs - length), carry);
    const std::uint64_t x = top - k;  // C(x - 1, 2d) = C(x, 2d) (x - 2d) / x
    if (x == 2 * d) break;
    length = MultiplyInPlace(binomial, length, x - 2 * d, kNearLimbs);
    mpn_divexact_1(binomial, binomial, mp_size_t(length), x);
    if (length > 1 && binomial[length - 1] == 0) --length;
  }
  std::size_t stirlingLength = kNearLimbs;
  while (stirlingLength > 1 && stirling[stirlingLength - 1] == 0) --stirlingLength;
  return stirlingLength;
}

}  // namespace

std::string ShortCountByPowerSum(std::uint32_t n, std::uint32_t m, std::size_t limbs) {
  // sum over odd o of o^N times sum over e of (-1)^(M - j) C(M, j) 2^(eN), j = o 2^e: the terms
  // of 2^(eN) past the count's limbs vanish.
  const BinomialRow binomials(m);
  mp_limb_t sum[kShortCountLimbs] = {};
  mp_limb_t power[kShortCountLimbs], shifted[kShortCountLimbs], term[2 * kShortCountLimbs];
  for (std::uint32_t o = 1; o <= m; o += 2) {
    const std::size_t length = OddPower(o, n, limbs, power, term);
    for (std::uint64_t j = o, shift = 0; j <= m && shift < 64 * limbs; j *= 2, shift += n) {
      const std::size_t offset = shift / 64, room = limbs - offset;
      std::size_t shiftedLength = std::min(length, room);
      if (shift % 64 == 0) {
        std::copy(power, power + shiftedLength, shifted);
      } else {
        const mp_limb_t carry =
            mpn_lshift(shifted, power, mp_size_t(shiftedLength), unsigned(shift % 64));
        if (shiftedLength < room) shifted[shiftedLength++] = carry;
      }
      const bool positive = (m - j) % 2 == 0;
      const std::uint32_t index = std::uint32_t(j);
      const std::size_t binomialLength = binomials.Length(index);
      if (binomialLength == 1) {
        const mp_limb_t binomial = binomials.Limbs(index)[0];
        mp_limb_t* target = sum + offset;
        const mp_limb_t carry =
            positive ? mpn_addmul_1(target, shifted, mp_size_t(shiftedLength), binomial)
                     : mpn_submul_1(target, shifted, mp_size_t(shiftedLength), binomial);
        if (room > shiftedLength) {
          Accumulate(target + shiftedLength, room - shiftedLength, &carry, 1, positive);
        }
      } else {
        const mp_limb_t* binomial = binomials.Limbs(index);
        if (shiftedLength >= binomialLength) {
          mpn_mul(term, shifted, mp_size_t(shiftedLength), binomial, mp_size_t(binomialLength));
        } else {
          mpn_mul(term, binomial, mp_size_t(binomialLength), shifted, mp_size_t(shiftedLength));
        }
        Accumulate(sum + offset, room, term, std::min(shiftedLength + binomialLength, room),
                   positive);
      }
    }
  }
  return Decimal(sum, limbs);
}

std::string ShortCountOntoTwo(std::uint32_t n) {
  mp_limb_t count[kShortCountLimbs] = {};
  const std::size_t length = (std::size_t(n) + 63) / 64;
  std::fill(count, count + length, kLimbMax);
  if (n % 64 != 0) count[length - 1] >>= 64 - n % 64;
  count[0] -= 1;  // 2^N - 1 - 1, its last bits ...11 before
  return Decimal(count, length);
}

std::string CountNearN(std::uint32_t n, std::uint32_t m) {
  mp_limb_t stirling[kNearLimbs];
  const std::size_t stirlingLength = NearStirling(n, n - m, stirling);
  // M! < M^M.
  const std::uint64_t factorialBits = std::uint64_t(m) * std::bit_width(m);
  if (factorialBits + 64 * stirlingLength > 64 * (kShortCountLimbs - 1)) {
    BigInteger count = Factorial(m);
    mpz_t factor;
    mpz_roinit_n(factor, stirling, mp_size_t(stirlingLength));
    mpz_mul(count.backend().data(), count.backend().data(), factor);
    return ToDecimal(count);
  }
  mp_limb_t factorial[kShortCountLimbs], count[kShortCountLimbs + kNearLimbs];
  std::size_t zeros;
  const std::size_t factorialLength = FactorialWithoutTens(m, factorial, kShortCountLimbs, zeros);
  if (factorialLength >= stirlingLength) {
    mpn_mul(count, factorial, mp_size_t(factorialLength), stirling, mp_size_t(stirlingLength));
  } else {
    mpn_mul(count, stirling, mp_size_t(stirlingLength), factorial, mp_size_t(factorialLength));
  }
  return Decimal(count, factorialLength + stirlingLength, zeros);
}

}  // namespace exact
