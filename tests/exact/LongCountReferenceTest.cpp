// Long exact counts against GMP, long enough to take every path of cpp_int's arithmetic (Windows,
// WebAssembly, SURIETTIVE_EXACT_BIGINT=cpp_int): the divisions by reciprocals, the digits split by
// powers of ten, products by transforms, M! ending in many zero words.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/2-exact/ExactSurjections.h"
#include "tests/exact/DigitsDiffer.h"
#include "tests/exact/PlainSumByGmp.h"

namespace {

struct LongCount {
  const char* name;
  std::uint32_t n, m;
  unsigned threads;
};

// N! when M = N, else the plain sum.
std::string ReferenceDigits(std::uint32_t n, std::uint32_t m) {
  if (n != m) return exact_test::SurjectionsByTheSum(n, m);
  mpz_t factorial;
  mpz_init(factorial);
  mpz_fac_ui(factorial, n);
  const std::unique_ptr<char, void (*)(void*)> text(mpz_get_str(nullptr, 10, factorial), std::free);
  mpz_clear(factorial);
  return text.get();
}

class LongCountReferenceTest : public testing::TestWithParam<LongCount> {};

TEST_P(LongCountReferenceTest, MatchesGmp) {
  const auto [name, n, m, threads] = GetParam();
  const std::string digits = exact::SurjectionCountDigits(n, m, exact::CountOptions{{}, threads});
  EXPECT_EQ(exact_test::WhereDigitsDiffer(digits, ReferenceDigits(n, m)), "");
}

// N! on both sides of 10^1024, the first power of ten that the digits are split by with a
// reciprocal (458! has 1022 digits, 459! 1025), up to 10^4!, its last 156 words zero; 25000!
// also in pieces on threads, its halves multiplied by transforms. 800 onto 400 and 12000 onto
// 6000 divide by reciprocals in the Chinese remainders too; 10010 onto 10000 multiplies a short
// S(N, M) by 10^4!, 12000 onto 6000 a long one by 6000!, 93 of whose words are zero, by
// transforms.
INSTANTIATE_TEST_SUITE_P(
    Counts, LongCountReferenceTest,
    testing::Values(LongCount{"458Onto458", 458, 458, 1}, LongCount{"459Onto459", 459, 459, 1},
                    LongCount{"800Onto400", 800, 400, 1}, LongCount{"5000Onto5000", 5000, 5000, 1},
                    LongCount{"10000Onto10000", 10000, 10000, 1},
                    LongCount{"25000Onto25000OnThreads", 25000, 25000, 4},
                    LongCount{"10010Onto10000", 10010, 10000, 2},
                    LongCount{"12000Onto6000", 12000, 6000, 2}),
    [](const testing::TestParamInfo<LongCount>& row) { return std::string(row.param.name); });

}  // namespace
