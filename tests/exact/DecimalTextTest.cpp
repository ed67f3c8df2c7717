// The exact count's digits from its big number, on one thread and on several (DecimalOnThreads.h),
// against the library's own: around the powers of ten that split the number, where a piece is all
// nines or zeros and a power is the number itself or its square.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/2-exact/BigInteger.h"
#include "core/2-exact/DecimalOnThreads.h"
#include "core/2-exact/WorkerPool.h"
#include "tests/exact/DigitsDiffer.h"

namespace {

using exact::BigInteger;

struct PowerOfTen {
  unsigned exponent;
  unsigned threads;
};

class DecimalTextTest : public testing::TestWithParam<PowerOfTen> {};

TEST_P(DecimalTextTest, WritesTheLibrarysDigitsAroundAPowerOfTen) {
  const BigInteger power = pow(BigInteger(10), GetParam().exponent);
  exact::WorkerPool pool(GetParam().threads, nullptr);
  const std::pair<const char*, BigInteger> numbers[] = {{"10^e - 1", power - 1},
                                                        {"10^e", power},
                                                        {"10^e + 1", power + 1},
                                                        {"7 10^e + 3", 7 * power + 3}};
  for (const auto& [name, x] : numbers) {
    const std::string expected = x.str();
    EXPECT_EQ(exact_test::WhereDigitsDiffer(exact::ToDecimal(x), expected), "") << name;
    EXPECT_EQ(exact_test::WhereDigitsDiffer(exact::ToDecimal(x, pool), expected), "")
        << name << " on threads";
  }
}

// The split's powers are 10^(512 2^k), each squared while the square may not exceed x: 10^4096 is
// the first shorter than twice the bits of the one before. From 2^18 bits (79000 digits) the
// pieces go on the pool's threads, where it has them.
constexpr PowerOfTen kPowers[] = {
    {511, 1},   {512, 1}, {1024, 1}, {2048, 1}, {4096, 1}, {8192, 1},
#ifdef EXACT_THREADS
    {80000, 4},
#endif
};

INSTANTIATE_TEST_SUITE_P(Exponents, DecimalTextTest, testing::ValuesIn(kPowers),
                         [](const testing::TestParamInfo<PowerOfTen>& row) {
                           return "TenToThe" + std::to_string(row.param.exponent);
                         });

}  // namespace
