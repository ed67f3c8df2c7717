// The primes just below 2^(kWordBits - 1), by a sieve over blocks of candidates below that bound
// and a Miller-Rabin test on what the sieve leaves.
#include "core/2-exact/WordPrimes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

namespace exact {
namespace {

// The largest primes below 2^(kWordBits - 1), as their distances below it, enough for any count
// of up to 600 digits: a short count takes its primes from here, without a sieve.
constexpr std::array<std::uint16_t, 32> kLargestBelowTop =
    kWordBits > 32
        ? std::array<std::uint16_t, 32>{25,   165,  259,  301,  375,  387,  391,  409,
                                        457,  471,  517,  529,  549,  627,  649,  669,
                                        711,  735,  751,  849,  871,  891,  915,  1011,
                                        1069, 1095, 1129, 1179, 1221, 1237, 1249, 1297}
        : std::array<std::uint16_t, 32>{1,   19,  61,  69,  85,  99,  105, 151, 159, 171, 225,
                                        249, 295, 325, 379, 399, 411, 469, 477, 511, 525, 571,
                                        579, 589, 595, 615, 619, 697, 699, 705, 711, 727};

std::vector<std::uint32_t> OddPrimesBelow(std::uint32_t limit) {
  std::vector<bool> composite(limit, false);
  std::vector<std::uint32_t> primes;
  for (std::uint32_t i = 3; i < limit; i += 2) {
    if (composite[i]) continue;
    primes.push_back(i);
    for (std::uint64_t k = std::uint64_t(i) * i; k < limit; k += 2 * i) composite[k] = true;
  }
  return primes;
}

// Whether the odd n is prime, by strong probable-prime tests to bases that decide every n below
// 2^32 (2, 7, 61) and below 2^64 (Jim Sinclair's seven).
bool IsPrime(Word n) {
  constexpr std::uint32_t kBases32[] = {2, 7, 61};
  constexpr std::uint32_t kBases64[] = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};
  const MontgomeryField field(n);
  Word odd = n - 1;
  int twos = 0;
  for (; odd % 2 == 0; odd /= 2) ++twos;
  const Word minusOne = field.Negate(field.One());
  const std::span<const std::uint32_t> bases = kWordBits <= 32
                                                   ? std::span<const std::uint32_t>(kBases32)
                                                   : std::span<const std::uint32_t>(kBases64);
  for (std::uint32_t base : bases) {
    const Word reduced = static_cast<Word>(base % n);
    if (reduced == 0) continue;
    Word x = field.Power(field.FromInteger(reduced), odd);
    if (x == field.One() || x == minusOne) continue;
    bool passed = false;
    for (int i = 1; i < twos && !passed; ++i) {
      x = field.Multiply(x, x);
      passed = x == minusOne;
    }
    if (!passed) return false;
  }
  return true;
}

}  // namespace

std::vector<Word> LargestWordPrimesCovering(double bits) {
  const Word top = Word(1) << (kWordBits - 1);
  std::vector<Word> primes;
  double covered = 0;
  for (std::size_t i = 0; i < kLargestBelowTop.size() && covered <= bits; ++i) {
    primes.push_back(top - kLargestBelowTop[i]);
    covered += std::log2(double(primes.back()));
  }
  if (covered > bits) return primes;
  // About one odd number in kWordBits / 3 is prime there; the sieve's blocks and its primes grow
  // with the number of primes asked, so that a short count spends little on them.
  const double wanted = bits / (kWordBits - 1) + 1;
  const std::uint32_t block = static_cast<std::uint32_t>(
      std::min(std::exp2(std::ceil(std::log2(wanted * kWordBits / 2.0))), double(1 << 15)));
  const std::uint32_t sievingLimit = std::min(8 * block, 1u << 16);
  const std::vector<std::uint32_t> sievingPrimes = OddPrimesBelow(sievingLimit);
  primes.clear();
  covered = 0;
  std::vector<bool> composite(block);
  // Candidates highest - 2i for i in [0, block), block after block downwards.
  for (Word highest = top - 1; covered <= bits; highest -= 2 * block) {
    composite.assign(block, false);
    for (std::uint32_t q : sievingPrimes) {
      // The first i at which q divides highest - 2i: 2i ≡ highest (mod q).
      const Word residue = highest % q;
      const Word first = residue % 2 == 0 ? residue / 2 : (residue + q) / 2;
      for (Word i = first; i < block; i += q) composite[i] = true;
    }
    for (std::uint32_t i = 0; i < block && covered <= bits; ++i) {
      const Word candidate = highest - 2 * i;
      if (composite[i] || !IsPrime(candidate)) continue;
      primes.push_back(candidate);
      covered += std::log2(double(candidate));
    }
  }
  return primes;
}

}  // namespace exact
