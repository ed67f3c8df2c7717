// The word primes against a primality test of the test's own: each table entry, for either word,
// and each prime sieved beyond it is prime and the next one below the last, and a request that
// the primes above a floor cannot cover is refused.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/2-exact/WordPrimes.h"

namespace {

using exact::kWordBits;
using exact::Word;

// a b mod n for n below 2^63, without the code's Montgomery arithmetic.
std::uint64_t MultiplyModulo(std::uint64_t a, std::uint64_t b, std::uint64_t n) {
#ifdef __SIZEOF_INT128__
  __extension__ typedef unsigned __int128 Wide;
  return static_cast<std::uint64_t>(Wide(a) * b % n);
#else
  std::uint64_t product = 0;
  for (a %= n; b != 0; b >>= 1, a = (a << 1) % n) {
    if (b & 1) product = (product + a) % n;
  }
  return product;
#endif
}

// Miller-Rabin to the first twelve prime bases, which decide every n below 3.3 · 10^24.
bool IsPrime(std::uint64_t n) {
  constexpr std::array<std::uint64_t, 12> kBases = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  if (n < 2) return false;
  for (std::uint64_t p : kBases) {
    if (n % p == 0) return n == p;
  }
  std::uint64_t odd = n - 1;
  int twos = 0;
  for (; odd % 2 == 0; odd /= 2) ++twos;
  for (std::uint64_t base : kBases) {
    std::uint64_t x = 1;
    for (std::uint64_t b = base, e = odd; e != 0; e >>= 1, b = MultiplyModulo(b, b, n)) {
      if (e & 1) x = MultiplyModulo(x, b, n);
    }
    bool passed = x == 1 || x == n - 1;
    for (int k = 1; k < twos && !passed; ++k) {
      x = MultiplyModulo(x, x, n);
      passed = x == n - 1;
    }
    if (!passed) return false;
  }
  return true;
}

using Primes = std::vector<std::uint64_t>;

// The primes in (above, below), from the largest down.
Primes PrimesBetween(std::uint64_t above, std::uint64_t below) {
  Primes primes;
  for (std::uint64_t n = below - 1; n > above; --n) {
    if (IsPrime(n)) primes.push_back(n);
  }
  return primes;
}

double Log2Product(const Primes& primes) {
  double bits = 0;
  for (std::uint64_t p : primes) bits += std::log2(double(p));
  return bits;
}

Primes Covering(double bits, Word above, exact::WorkerPool& pool) {
  const std::vector<Word> primes = exact::LargestWordPrimesCovering(bits, above, pool);
  return Primes(primes.begin(), primes.end());
}

TEST(WordPrimesTest, EachTableIsTheLargestPrimesInOrder) {
  for (int wordBits : {64, 32}) {
    const std::uint64_t top = std::uint64_t(1) << (wordBits - 1);
    const auto table = exact::LargestPrimesBelowTop(wordBits);
    ASSERT_FALSE(table.empty());
    const Primes expected = PrimesBetween(top - table.back() - 1, top);
    ASSERT_EQ(expected.size(), table.size()) << wordBits << "-bit word";
    for (std::size_t i = 0; i < table.size(); ++i) {
      EXPECT_EQ(top - table[i], expected[i]) << wordBits << "-bit word, entry " << i;
    }
  }
}

const Word kTop = Word(1) << (kWordBits - 1);

// Beyond the table, by the sieve: on one thread and in rounds of several blocks on four.
TEST(WordPrimesTest, SievedPrimesAreTheNextOnesBelow) {
  for (unsigned threads : {1u, 4u}) {
    exact::WorkerPool pool(threads, nullptr);
    const double bits = 400.0 * (kWordBits - 1);
    const Primes primes = Covering(bits, 0, pool);
    ASSERT_GT(primes.size(), exact::LargestPrimesBelowTop(kWordBits).size());
    EXPECT_EQ(primes, PrimesBetween(primes.back() - 1, kTop)) << threads << " threads";
    // As few as cover the bits.
    EXPECT_GT(Log2Product(primes), bits);
    EXPECT_LE(Log2Product(primes) - std::log2(double(primes.back())), bits);
  }
}

// A floor just below the top, inside the table's reach or beyond it: every prime above it serves
// a request just below what they cover together, and one just above is refused, as is one far
// beyond.
struct Floor {
  const char* name;
  Word belowTop;
};

class PrimesFloorTest : public testing::TestWithParam<Floor> {};

TEST_P(PrimesFloorTest, TakesEveryPrimeAboveItThenRefuses) {
  const Word above = kTop - GetParam().belowTop;
  const Primes all = PrimesBetween(above, kTop);
  const double covered = Log2Product(all);
  for (unsigned threads : {1u, 3u}) {
    exact::WorkerPool pool(threads, nullptr);
    EXPECT_EQ(Covering(covered - 0.5, above, pool), all) << threads << " threads";
    EXPECT_THROW(exact::LargestWordPrimesCovering(covered + 0.5, above, pool), std::length_error);
    EXPECT_THROW(exact::LargestWordPrimesCovering(1e12, above, pool), std::length_error);
    EXPECT_THROW(exact::LargestWordPrimesCovering(HUGE_VAL, above, pool), std::length_error);
  }
}

INSTANTIATE_TEST_SUITE_P(NearTheTop, PrimesFloorTest,
                         testing::Values(Floor{"WithinTheTable", 700}, Floor{"BeyondIt", 20000}),
                         [](const testing::TestParamInfo<Floor>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
