// The edges of the Extended range: which counts still run to the end, and at which pass and
// step the others overflow. The count must agree with the literal algorithm on each of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "core/0-errors/Errors.h"
#include "core/2-counting/Surjections.h"
#include "tests/support/ExtendedText.h"
#include "tests/support/LiteralSurjections.h"
#include "tests/support/RowName.h"

namespace {

constexpr std::int32_t kLargestInteger = 2147483647;

// The step's numeric value picks the name, so this list must keep the order of CountStep's values
// and grow with them. InPower(0) reads "pass 0, Power".
std::string PositionText(const CountPosition& position) {
  const char* const steps[] = {"Binomial", "Power", "term", "sum"};
  return "pass " + std::to_string(position.pass) + ", " + steps[static_cast<int>(position.step)];
}

struct Boundary {
  const char* name;
  std::int32_t N;
  std::int32_t M;
  std::optional<CountPosition> overflow;  // none: the count runs to the end
};

// GoogleTest prints a failing row's parameter with this; without it the message would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const Boundary& row) { return out << row.name; }

class CountBoundaryTest : public testing::TestWithParam<Boundary> {};

// Both counts are reduced to text, a result or an error's name, so one comparison covers values
// and failures alike. The place of the overflow is checked on the literal algorithm, which reports
// it through position; the shared count has to match in outcome.
TEST_P(CountBoundaryTest, OverflowsWhereExpectedAndAgreesWithLiteral) {
  const Boundary& row = GetParam();
  CountPosition position;
  const std::string literal =
      CountOutcome([&] { return LiteralSurjections(row.N, row.M, &position); });
  const std::string shared = CountOutcome([&] { return Surjections(row.N, row.M); });
  if (row.overflow) {
    EXPECT_EQ(literal, "EOverflow") << row.name;
    EXPECT_EQ(PositionText(position), PositionText(*row.overflow)) << row.name;
  } else {
    EXPECT_NE(literal, "EOverflow") << row.name;
  }
  EXPECT_EQ(shared, literal) << row.name << ": shared count against literal";
}

constexpr CountPosition InPower(std::int32_t pass) { return {pass, CountStep::Power}; }
constexpr CountPosition InBinomial(std::int32_t pass) { return {pass, CountStep::Binomial}; }
// A term can overflow while its binomial and its power both still fit, as in TermOfPass502. It can
// also fail earlier than the binomial would: with M 16379, N 0 gets as far as the binomial of pass
// 8129, but N 1 already fails in the term of pass 8128, where the binomial is multiplied by 16379
// - 8128 = 8251.
constexpr CountPosition InTerm(std::int32_t pass) { return {pass, CountStep::Term}; }

// The limits lie below those of the powers themselves: 2 to the 8192nd fits an Extended, yet that
// row overflows. They match a power that squares its base once for each binary digit of N, the
// last included. 8191 has 13 digits, and 2 squared 13 times is 2^8192, which fits; 8192 has 14,
// which leads to 2^16384, just past the range. Likewise 255 at N 2047, with 11 digits, reaches
// 255^2048, about 2^16372, and fits, while 256 would reach 2^16384 and so has its limit at 1023.
INSTANTIATE_TEST_SUITE_P(LargeN, CountBoundaryTest,
                         testing::Values(Boundary{"TwoUpTo8191", 8191, 2, std::nullopt},
                                         Boundary{"TwoFrom8192", 8192, 2, InPower(0)},
                                         Boundary{"TwoUpTo16383", 16383, 2, InPower(0)},
                                         Boundary{"ThreeUpTo8191", 8191, 3, std::nullopt},
                                         Boundary{"ThreeFrom8192", 8192, 3, InPower(0)},
                                         Boundary{"FourUpTo4095", 4095, 4, std::nullopt},
                                         Boundary{"FourFrom4096", 4096, 4, InPower(0)},
                                         Boundary{"TenUpTo4095", 4095, 10, std::nullopt},
                                         Boundary{"TenFrom4096", 4096, 10, InPower(0)},
                                         Boundary{"FifteenUpTo4095", 4095, 15, std::nullopt},
                                         Boundary{"FifteenFrom4096", 4096, 15, InPower(0)},
                                         Boundary{"SixteenUpTo2047", 2047, 16, std::nullopt},
                                         Boundary{"SixteenFrom2048", 2048, 16, InPower(0)},
                                         Boundary{"255UpTo2047", 2047, 255, std::nullopt},
                                         Boundary{"255From2048", 2048, 255, InPower(0)},
                                         Boundary{"256UpTo1023", 1023, 256, std::nullopt},
                                         Boundary{"256From1024", 1024, 256, InPower(0)},
                                         Boundary{"LargestNAndM", kLargestInteger, kLargestInteger,
                                                  InPower(0)},
                                         Boundary{"TermOfPass502", 1023, 10000, InTerm(502)}),
                         RowName());

// The longest counts: up to 134111253 multiply-divide pairs for the literal algorithm.
INSTANTIATE_TEST_SUITE_P(
    LargeM, CountBoundaryTest,
    testing::Values(Boundary{"ZeroNLargestM", 0, 16378, std::nullopt},
                    Boundary{"OneNLargestM", 1, 16378, std::nullopt},
                    Boundary{"TwoNLargestM", 2, 16378, InTerm(7920)},
                    Boundary{"ZeroNPastLargestM", 0, 16379, InBinomial(8129)},
                    Boundary{"NegativeNPastLargestM", -1, 16379, InBinomial(8129)},
                    Boundary{"OneNPastLargestM", 1, 16379, InTerm(8128)},
                    Boundary{"ZeroNLargestInteger", 0, kLargestInteger, InBinomial(714)},
                    Boundary{"OneNLargestInteger", 1, kLargestInteger, InTerm(713)}),
    RowName());

}  // namespace
