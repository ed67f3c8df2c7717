// The primes just below 2^(kWordBits - 1), by a sieve over blocks of candidates below that bound
// and a Miller-Rabin test on what the sieve leaves; several blocks at once on the pool's threads,
// the primes then taken from them in order.
#include "core/2-exact/WordPrimes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace exact {
namespace {

constexpr char kTooFewPrimes[] = "the exact count needs more word-sized primes than there are";

// The largest primes below 2^63 and 2^31, as their distances below it, enough for any count of up
// to 600 digits: a short count takes its primes from here, without a sieve.
constexpr std::array<std::uint16_t, 32> kLargestBelow63 = {
    25,  165, 259, 301, 375, 387, 391, 409,  457,  471,  517,  529,  549,  627,  649,  669,
    711, 735, 751, 849, 871, 891, 915, 1011, 1069, 1095, 1129, 1179, 1221, 1237, 1249, 1297};
constexpr std::array<std::uint16_t, 32> kLargestBelow31 = {
    1,   19,  61,  69,  85,  99,  105, 151, 159, 171, 225, 249, 295, 325, 379, 399,
    411, 469, 477, 511, 525, 571, 579, 589, 595, 615, 619, 697, 699, 705, 711, 727};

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

constexpr std::size_t kInStep = 8;

// For each lane, whether n is a strong probable prime to base (n odd, base below n): several
// at once, as each test is a long chain of products that waits on itself.
std::array<bool, kInStep> StrongProbablePrimes(const std::array<Word, kInStep>& n,
                                               const std::array<Word, kInStep>& base,
                                               std::size_t lanes) {
  std::array<MontgomeryField, kInStep> fields{};
  std::array<Word, kInStep> odd{}, x{}, minusOne{};
  std::array<int, kInStep> twos{};
  for (std::size_t i = 0; i < lanes; ++i) {
    fields[i] = MontgomeryField(n[i]);
    odd[i] = (n[i] - 1) >> std::countr_zero(n[i] - 1);
    twos[i] = std::countr_zero(n[i] - 1);
    x[i] = fields[i].One();
    minusOne[i] = fields[i].Negate(fields[i].One());
  }
  std::array<Word, kInStep> montgomeryBase{};
  for (std::size_t i = 0; i < lanes; ++i) montgomeryBase[i] = fields[i].FromInteger(base[i]);
  for (int bit = kWordBits - 1; bit >= 0; --bit) {
    for (std::size_t i = 0; i < lanes; ++i) {
      x[i] = fields[i].Multiply(x[i], x[i]);
      x[i] = fields[i].Multiply(x[i], (odd[i] >> bit) & 1 ? montgomeryBase[i] : fields[i].One());
    }
  }
  std::array<bool, kInStep> probablePrime{};
  for (std::size_t i = 0; i < lanes; ++i) {
    bool passed = x[i] == fields[i].One() || x[i] == minusOne[i];
    for (int k = 1; k < twos[i] && !passed; ++k) {
      x[i] = fields[i].Multiply(x[i], x[i]);
      passed = x[i] == minusOne[i];
    }
    probablePrime[i] = passed;
  }
  return probablePrime;
}

// Which of the odd candidates, coprime to every small prime, are prime: strong probable-prime
// tests to bases that decide every n below 2^32 (2, 7, 61) and below 2^64 (Jim Sinclair's seven),
// base 2 first, for eight candidates at a time, then the others for each candidate that passed.
std::vector<Word> PrimesAmong(const std::vector<Word>& candidates) {
  constexpr std::array<Word, 3> kBases32 = {2, 7, 61};
  constexpr std::array<Word, 7> kBases64 = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};
  std::vector<Word> primes;
  for (std::size_t first = 0; first < candidates.size(); first += kInStep) {
    const std::size_t lanes = std::min(kInStep, candidates.size() - first);
    std::array<Word, kInStep> n{}, base{};
    for (std::size_t i = 0; i < lanes; ++i) {
      n[i] = candidates[first + i];
      base[i] = 2;
    }
    const std::array<bool, kInStep> passed = StrongProbablePrimes(n, base, lanes);
    for (std::size_t i = 0; i < lanes; ++i) {
      if (!passed[i]) continue;
      std::array<Word, kInStep> same{}, others{};
      std::size_t count = 0;
      auto add = [&](Word b) {
        same[count] = n[i];
        others[count++] = b % n[i];
      };
      if constexpr (kWordBits <= 32) {
        for (std::size_t k = 1; k < kBases32.size(); ++k) add(kBases32[k]);
      } else {
        for (std::size_t k = 1; k < kBases64.size(); ++k) add(static_cast<Word>(kBases64[k]));
      }
      const std::array<bool, kInStep> alsoPassed = StrongProbablePrimes(same, others, count);
      bool prime = true;
      for (std::size_t k = 0; k < count; ++k) prime = prime && (others[k] == 0 || alsoPassed[k]);
      if (prime) primes.push_back(n[i]);
    }
  }
  return primes;
}

// The primes among highest - 2i for i in [0, block), from the largest down, until their product
// exceeds 2^bits.
std::vector<Word> PrimesOfBlock(Word highest, std::uint32_t block,
                                const std::vector<std::uint32_t>& sievingPrimes, double bits) {
  std::vector<bool> composite(block, false);
  for (std::uint32_t q : sievingPrimes) {
    // The first i at which q divides highest - 2i: 2i ≡ highest (mod q).
    const Word residue = highest % q;
    const Word first = residue % 2 == 0 ? residue / 2 : (residue + q) / 2;
    for (Word i = first; i < block; i += q) composite[i] = true;
  }
  // The survivors a few at a time, so that no more are tested than the count needs.
  std::vector<Word> primes, candidates;
  double covered = 0;
  for (std::uint32_t i = 0; i < block && covered <= bits; ++i) {
    if (!composite[i]) candidates.push_back(highest - 2 * i);
    if (candidates.size() < 4 * kInStep && i + 1 < block) continue;
    for (Word prime : PrimesAmong(candidates)) {
      primes.push_back(prime);
      covered += std::log2(double(prime));
    }
    candidates.clear();
  }
  return primes;
}

}  // namespace

std::span<const std::uint16_t> LargestPrimesBelowTop(int wordBits) {
  return wordBits > 32 ? std::span<const std::uint16_t>(kLargestBelow63)
                       : std::span<const std::uint16_t>(kLargestBelow31);
}

std::vector<Word> LargestWordPrimesCovering(double bits, Word above, WorkerPool& pool) {
  const Word top = Word(1) << (kWordBits - 1);
  const Word floor = std::max(above, top / 2);
  // No more than 2L / ln L primes lie among L consecutive numbers (Montgomery and Vaughan): a
  // request beyond what as many would cover is refused before a sieve that would take minutes.
  const double range = std::max(double(top - floor), 2.0);
  if (!(bits < 2 * range / std::log(range) * (kWordBits - 1))) {
    throw std::length_error(kTooFewPrimes);
  }
  std::vector<Word> primes;
  double covered = 0;
  for (const std::uint16_t below : LargestPrimesBelowTop(kWordBits)) {
    if (covered > bits || top - below <= floor) break;
    primes.push_back(top - below);
    covered += std::log2(double(primes.back()));
  }
  if (covered > bits) return primes;
  // About one odd number in kWordBits / 3 is prime there; the sieve's blocks and its primes grow
  // with the number of primes asked, so that a short count spends little on them, and are a
  // share of the whole for each thread when there are several.
  const double wanted = bits / (kWordBits - 1) + 1;
  const double perThread = wanted / pool.Threads();
  const std::uint32_t block = static_cast<std::uint32_t>(
      std::min(std::exp2(std::ceil(std::log2(std::max(perThread, 8.0) * kWordBits / 2.0))),
               double(1 << 15)));
  const std::uint32_t sievingLimit = std::min(8 * block, 1u << 16);
  const std::vector<std::uint32_t> sievingPrimes = OddPrimesBelow(sievingLimit);
  const double primesPerBlock = 2.0 * block / ((kWordBits - 1) * std::log(2.0));
  primes.clear();
  covered = 0;
  // Rounds of blocks, highest first, as many in a round as the primes still wanted fill.
  for (Word highest = top - 1; covered <= bits;) {
    // The odd candidates highest - 2i above the floor.
    const Word aboveFloor = highest > floor ? (highest - floor + 1) / 2 : 0;
    if (aboveFloor == 0) throw std::length_error(kTooFewPrimes);
    const double stillWanted = (bits - covered) / (kWordBits - 1) + 1;
    const std::size_t blocks = static_cast<std::size_t>(std::min(
        std::clamp(std::ceil(1.05 * stillWanted / primesPerBlock), 1.0, double(pool.Threads())),
        std::ceil(double(aboveFloor) / block)));
    std::vector<std::vector<Word>> found(blocks);
    // A round of one block stops where the count is covered; of several, each block is whole.
    const double bitsOfBlock = blocks == 1 ? bits - covered : HUGE_VAL;
    pool.ForEach(blocks, [&](std::size_t k, unsigned) {
      pool.ThrowIfStopped();
      const Word length = std::min(Word(block), Word(aboveFloor - Word(block) * Word(k)));
      found[k] = PrimesOfBlock(highest - 2 * Word(block) * k, static_cast<std::uint32_t>(length),
                               sievingPrimes, bitsOfBlock);
    });
    highest -= 2 * Word(block) * blocks;
    for (const std::vector<Word>& blockPrimes : found) {
      for (Word prime : blockPrimes) {
        if (covered > bits) break;
        primes.push_back(prime);
        covered += std::log2(double(prime));
      }
    }
  }
  return primes;
}

}  // namespace exact
