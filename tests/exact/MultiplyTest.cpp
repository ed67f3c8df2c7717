// The exact count's products of big numbers on cpp_int, the long ones by our transforms, against
// cpp_int's own: on both sides of the length where the transforms take over, with either sign,
// and with factors ending in many zero words, as M! does.
#include <gtest/gtest.h>

#include <string>

#include "core/2-exact/BigInteger.h"
#include "tests/exact/BigNumbers.h"

namespace {

using exact::BigInteger;

using exact_test::RandomOfBits;

struct Factors {
  const char* name;
  unsigned aBits, bBits;
  int aSign, bSign;
  unsigned zeroBits;  // low zero bits of both
};

class MultiplyTest : public testing::TestWithParam<Factors> {};

TEST_P(MultiplyTest, MatchesTheLibrarysProduct) {
  const Factors& row = GetParam();
  const BigInteger a = row.aSign * (RandomOfBits(row.aBits, 1) << row.zeroBits);
  const BigInteger b = row.bSign * (RandomOfBits(row.bBits, 2) << row.zeroBits);
  const BigInteger difference = exact::Multiply(a, b) - a * b;
  EXPECT_TRUE(difference == 0) << "the product differs from the library's below bit "
                               << msb(abs(difference)) + 1;
}

// The transforms from 64 Kibit in the shorter factor.
INSTANTIATE_TEST_SUITE_P(Lengths, MultiplyTest,
                         testing::Values(Factors{"BelowTheTransforms", 65535, 70000, 1, 1, 0},
                                         Factors{"AtTheTransforms", 65536, 65536, 1, 1, 0},
                                         Factors{"LongByShort", 200000, 1000, 1, 1, 0},
                                         Factors{"NegativeByPositive", 70000, 80000, -1, 1, 0},
                                         Factors{"NegativeByNegative", 70000, 80000, -1, -1, 0},
                                         Factors{"ZeroWordsAtTheEnd", 66000, 66000, 1, 1, 10000}),
                         [](const testing::TestParamInfo<Factors>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
