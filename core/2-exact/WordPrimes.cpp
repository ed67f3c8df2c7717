// The primes just below 2^(kWordBits - 1), by a sieve over blocks of candidates below that bound
// and a Miller-Rabin test on what the sieve leaves.
#include "core/2-exact/WordPrimes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace exact {
namespace {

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
  // About one odd number in kWordBits / 3 is prime there; the sieve's blocks and its primes grow
  // with the number of primes asked, so that a short count spends little on them.
  const double wanted = bits / (kWordBits - 1) + 1;
  const std::uint32_t block = static_cast<std::uint32_t>(
      std::min(std::exp2(std::ceil(std::log2(wanted * kWordBits / 2.0))), double(1 << 15)));
  const std::uint32_t sievingLimit = std::min(8 * block, 1u << 16);
  const std::vector<std::uint32_t> sievingPrimes = OddPrimesBelow(sievingLimit);
  std::vector<Word> primes;
  double covered = 0;
  std::vector<bool> composite(block);
  // Candidates highest - 2i for i in [0, block), block after block downwards.
  const Word top = Word(1) << (kWordBits - 1);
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
