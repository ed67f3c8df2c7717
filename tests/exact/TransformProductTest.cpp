// The transforms' product of long numbers against the schoolbook's, word by word: short and long
// factors (down to a transform of two values, all of whose roots are 1), unequal lengths, a
// square, and factors of all ones, whose coefficients and carries are the largest and whose words
// lie above twice each prime.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "core/2-exact/TransformProduct.h"

namespace {

using exact::DoubleWord;
using exact::kWordBits;
using exact::Word;

std::vector<Word> SchoolbookProduct(const std::vector<Word>& a, const std::vector<Word>& b) {
  std::vector<Word> product(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    Word carry = 0;
    for (std::size_t j = 0; j < b.size(); ++j) {
      const DoubleWord t = DoubleWord(a[i]) * b[j] + product[i + j] + carry;
      product[i + j] = Word(t);
      carry = Word(t >> kWordBits);
    }
    product[i + b.size()] = carry;
  }
  return product;
}

std::vector<Word> TransformsProduct(const std::vector<Word>& a, const std::vector<Word>& b) {
  std::vector<Word> product(a.size() + b.size());
  exact::MultiplyByTransforms(a.data(), a.size(), b.data(), b.size(), product.data());
  return product;
}

struct Factors {
  const char* name;
  std::size_t aWords, bWords;
  bool allOnes;
};

class TransformProductTest : public testing::TestWithParam<Factors> {};

TEST_P(TransformProductTest, MatchesTheSchoolbook) {
  std::mt19937_64 random(GetParam().aWords * 7919 + GetParam().bWords);
  const auto factor = [&](std::size_t words) {
    std::vector<Word> x(words, Word(~Word(0)));
    if (!GetParam().allOnes) {
      for (Word& w : x) w = static_cast<Word>(random());
    }
    return x;
  };
  const std::vector<Word> a = factor(GetParam().aWords), b = factor(GetParam().bWords);
  EXPECT_EQ(TransformsProduct(a, b), SchoolbookProduct(a, b));
}

TEST(TransformProductTest, SquaresAFactorPassedTwice) {
  std::mt19937_64 random(5);
  std::vector<Word> a(777);
  for (Word& w : a) w = static_cast<Word>(random());
  std::vector<Word> square(2 * a.size());
  exact::MultiplyByTransforms(a.data(), a.size(), a.data(), a.size(), square.data());
  EXPECT_EQ(square, SchoolbookProduct(a, a));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, TransformProductTest,
    testing::Values(Factors{"OneByOne", 1, 1, false}, Factors{"OnesOneByOne", 1, 1, true},
                    Factors{"OnesOneByTwo", 1, 2, true}, Factors{"TwoByThree", 2, 3, false},
                    Factors{"Long", 1500, 1300, false}, Factors{"OnesLong", 2048, 2048, true},
                    Factors{"LongByShort", 3000, 17, false}, Factors{"WordByLong", 1, 4096, true}),
    [](const testing::TestParamInfo<Factors>& row) { return std::string(row.param.name); });

}  // namespace
