// The counts in one or two words against GMP's plain sum: every (N, M) they serve, and the test
// of M^N against 2^bits that decides which of them serve, against GMP's own powers.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/2-exact/WordCount.h"
#include "tests/exact/PlainSumByGmp.h"

namespace {

using exact_test::SurjectionsByTheSum;

// -1, 0 or 1 as M^N compares with 2^bits.
int ComparePowers(std::uint32_t n, std::uint32_t m, int bits) {
  mpz_t power, bound;
  mpz_inits(power, bound, nullptr);
  mpz_ui_pow_ui(power, m, n);
  mpz_setbit(bound, mp_bitcnt_t(bits));
  const int sign = mpz_cmp(power, bound);
  mpz_clears(power, bound, nullptr);
  return sign < 0 ? -1 : sign > 0 ? 1 : 0;
}

// Never "fits" for a power above 2^bits; "fits" where it is at most 2^bits by more than the
// logarithm's margin, and, for M a power of two, exactly where it is at most 2^bits. The bases
// at powers of two and around the cube root of 2^64 (2642245^3 < 2^64 < 2642246^3).
TEST(WordCountTest, TellsWhetherThePowerFits) {
  const std::uint32_t bases[] = {2,     3,       4,       5,       7,       8,          11,
                                 16,    31,      255,     256,     257,     65535,      65536,
                                 65537, 2097152, 2642245, 2642246, 2642247, 4294967295u};
  for (const int bits : {64, 128, 100}) {
    for (const std::uint32_t m : bases) {
      for (std::uint32_t n = 1; n <= 130; ++n) {
        const int sign = ComparePowers(n, m, bits);
        const bool fits = exact::PowerFits(n, m, bits);
        const bool clearly = double(n) * std::log2(double(m)) <= double(bits) - 0.02;
        const bool exactly = (m & (m - 1)) == 0;
        if (sign > 0) {
          EXPECT_FALSE(fits) << m << "^" << n << " against 2^" << bits;
        } else if (clearly || exactly) {
          EXPECT_TRUE(fits) << m << "^" << n << " against 2^" << bits;
        }
      }
    }
  }
}

// Whichever of the sum, the recurrences and the closed form onto two counts it, and in one word
// or two.
TEST(WordCountTest, EveryCountItServes) {
  for (std::uint32_t m = 2; exact::PowerFits(m, m, exact::kWordCountBits); ++m) {
    for (std::uint32_t n = m; exact::PowerFits(n, m, exact::kWordCountBits); ++n) {
      EXPECT_EQ(exact::WordCountDigits(n, m), SurjectionsByTheSum(n, m))
          << "(" << n << ", " << m << ")";
    }
  }
}

}  // namespace
