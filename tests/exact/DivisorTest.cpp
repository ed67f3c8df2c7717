// The exact count's division on cpp_int (Barrett's, by a reciprocal) against the definition,
// x = q d + r with 0 <= r < d: divisors at the reciprocal's limits, and multiples of them give or
// take one, for which the quotient's estimate falls short, lands right or overshoots.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/2-exact/BigInteger.h"
#include "core/2-exact/ModularArithmetic.h"
#include "tests/exact/BigNumbers.h"

namespace {

using exact::BigInteger;
using exact::kWordBits;

using exact_test::Bits;
using exact_test::PowerOfTwo;
using exact_test::RandomOfBits;

struct DivisorRow {
  const char* name;
  BigInteger value;
};

// A reciprocal from 2049 bits on, found directly up to 4093 bits and by a Newton step from
// 4094; powers of the words' base (2^32 and 2^64), words of all ones, divisors just above and
// below a power of two, the powers of ten that split the digits, and, from 256 words less 15
// bits, the products by the reciprocal and the divisor modulo a wrap of 512 words or more.
const DivisorRow kDivisors[] = {
    {"NoReciprocal", PowerOfTwo(2048) - 1},
    {"FirstWithReciprocal", PowerOfTwo(2048) + 1},
    {"RandomDirectReciprocal", RandomOfBits(3001, 1)},
    {"LastDirectReciprocal", RandomOfBits(4093, 2)},
    {"FirstNewtonStep", RandomOfBits(4094, 3)},
    {"PowerOfTheWordBase", PowerOfTwo(4096)},
    {"AllOnesWords", PowerOfTwo(4096) - 1},
    {"TopWordAllOnes", (PowerOfTwo(64) - 1) << 4032},
    {"JustAbovePowerOfTwo", PowerOfTwo(6000) + 1},
    {"JustBelowPowerOfTwo", PowerOfTwo(6000) - 1},
    {"HalfBelowPowerOfTwo", PowerOfTwo(9001) - PowerOfTwo(4500)},
    {"HalfAbovePowerOfTwo", PowerOfTwo(9001) + PowerOfTwo(4500) + 1},
    {"TenToThe1024", pow(BigInteger(10), 1024)},
    {"TenToThe4096", pow(BigInteger(10), 4096)},
    {"RandomTwoNewtonSteps", RandomOfBits(17000, 4)},
    {"LastWithoutWrappedProducts", RandomOfBits(256 * kWordBits - 16, 5)},
    {"FirstWithWrappedProducts", RandomOfBits(256 * kWordBits - 15, 6)},
    {"PowerOfTwoWithLongerWraps", PowerOfTwo(512 * kWordBits)},
};

struct Dividend {
  std::string name;
  BigInteger value;
};

// Dividends as quotients k, each times the divisor d plus -1, 0 and 1; and the edges of a
// single step, below 4^b for d of b bits, and of the split of a longer dividend.
std::vector<Dividend> Dividends(const BigInteger& d) {
  const unsigned bits = Bits(d);
  const std::pair<const char*, BigInteger> quotients[] = {
      {"1", 1},
      {"2", 2},
      {"15", 15},
      {"16", 16},
      {"17", 17},
      {"2^(b/2)", PowerOfTwo(bits / 2)},
      {"k of b - 1 bits", RandomOfBits(bits - 1, bits)},
      {"(2^b - 1)", PowerOfTwo(bits) - 1},
      {"2^b", PowerOfTwo(bits)},
      {"k of 3b bits", RandomOfBits(3 * bits, bits + 1)},
      {"(2^(2b + 5) - 1)", PowerOfTwo(2 * bits + 5) - 1}};
  std::vector<Dividend> dividends = {{"0", 0},
                                     {"1", 1},
                                     {"d - 1", d - 1},
                                     {"4^b - 1", PowerOfTwo(2 * bits) - 1},
                                     {"4^b", PowerOfTwo(2 * bits)},
                                     {"4^b + 1", PowerOfTwo(2 * bits) + 1}};
  for (const auto& [name, k] : quotients) {
    dividends.push_back({std::string(name) + " d - 1", d * k - 1});
    dividends.push_back({std::string(name) + " d", d * k});
    dividends.push_back({std::string(name) + " d + 1", d * k + 1});
  }
  return dividends;
}

class DivisorTest : public testing::TestWithParam<DivisorRow> {};

TEST_P(DivisorTest, DividesAsTheDefinitionSays) {
  const BigInteger& d = GetParam().value;
  const exact::Divisor divisor(d);
  for (const auto& [name, x] : Dividends(d)) {
    BigInteger q, r;
    divisor.Divide(x, q, r);
    const char* fault = r < 0                       ? "the remainder below 0"
                        : r >= d                    ? "the remainder not below the divisor"
                        : q * d + r != x            ? "q d + r not the dividend"
                        : divisor.Remainder(x) != r ? "Remainder other than Divide's"
                                                    : nullptr;
    if (fault != nullptr) {
      ADD_FAILURE() << name << ": " << fault << ", the quotient off by " << BigInteger(q - x / d);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Divisors, DivisorTest, testing::ValuesIn(kDivisors),
                         [](const testing::TestParamInfo<DivisorRow>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
