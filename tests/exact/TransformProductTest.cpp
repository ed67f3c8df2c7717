// The transforms' product of long numbers against the schoolbook's, word by word: short and long
// factors (down to a transform of two values, all of whose roots are 1), unequal lengths, a
// square, and factors of all ones, whose coefficients and carries are the largest and whose words
// lie above twice each prime; the product modulo 2^(words' bits) - 1 against the schoolbook's
// folded, where the carries wrap around, twice for factors of all ones, also by a factor
// transformed once for several products.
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

// x modulo 2^(kWordBits length) - 1, in length words, the modulus itself as 0.
std::vector<Word> Folded(const std::vector<Word>& x, std::size_t length) {
  std::vector<Word> folded(length, 0);
  for (std::size_t start = 0; start < x.size(); start += length) {
    DoubleWord carry = 0;
    for (std::size_t i = 0; i < length; ++i) {
      carry += DoubleWord(folded[i]) + (start + i < x.size() ? x[start + i] : 0);
      folded[i] = Word(carry);
      carry >>= kWordBits;
    }
    for (std::size_t i = 0; carry != 0; i = (i + 1) % length) {
      carry += folded[i];
      folded[i] = Word(carry);
      carry >>= kWordBits;
    }
  }
  bool allOnes = true;
  for (Word w : folded) allOnes = allOnes && w == Word(~Word(0));
  return allOnes ? std::vector<Word>(length, 0) : folded;
}

struct WrappedFactors {
  const char* name;
  std::size_t aWords, bWords, length;
  bool allOnes;
};

class WrappedProductTest : public testing::TestWithParam<WrappedFactors> {};

TEST_P(WrappedProductTest, MatchesTheSchoolbookFolded) {
  const WrappedFactors& row = GetParam();
  std::mt19937_64 random(row.aWords * 31 + row.length);
  const auto factor = [&](std::size_t words) {
    std::vector<Word> x(words, Word(~Word(0)));
    if (!row.allOnes) {
      for (Word& w : x) w = static_cast<Word>(random());
    }
    return x;
  };
  const std::vector<Word> a = factor(row.aWords), b = factor(row.bWords);
  std::vector<Word> wrapped(row.length);
  exact::MultiplyModuloWrap(a.data(), a.size(), b.data(), b.size(), row.length, wrapped.data());
  EXPECT_EQ(Folded(wrapped, row.length), Folded(SchoolbookProduct(a, b), row.length));
  // By a's transforms made once: times b and a shorter c.
  const exact::PreparedFactor prepared(a.data(), a.size(), row.length);
  const std::vector<Word> c(b.begin(), b.begin() + std::ptrdiff_t(b.size() + 1) / 2);
  for (const std::vector<Word>* other : {&b, &c}) {
    prepared.MultiplyModuloWrap(other->data(), other->size(), wrapped.data());
    EXPECT_EQ(Folded(wrapped, row.length), Folded(SchoolbookProduct(a, *other), row.length))
        << "prepared, times " << other->size() << " words";
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, WrappedProductTest,
                         testing::Values(WrappedFactors{"Short", 3, 2, 4, false},
                                         WrappedFactors{"NoWrapNeeded", 100, 20, 128, false},
                                         WrappedFactors{"HalfWrapped", 1024, 1000, 1024, false},
                                         WrappedFactors{"OnesFull", 512, 512, 512, true},
                                         WrappedFactors{"OnesUneven", 256, 3, 256, true},
                                         WrappedFactors{"TwoWords", 2, 2, 2, true}),
                         [](const testing::TestParamInfo<WrappedFactors>& row) {
                           return std::string(row.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(
    Lengths, TransformProductTest,
    testing::Values(Factors{"OneByOne", 1, 1, false}, Factors{"OnesOneByOne", 1, 1, true},
                    Factors{"OnesOneByTwo", 1, 2, true}, Factors{"TwoByThree", 2, 3, false},
                    Factors{"Long", 1500, 1300, false}, Factors{"OnesLong", 2048, 2048, true},
                    Factors{"LongByShort", 3000, 17, false}, Factors{"WordByLong", 1, 4096, true}),
    [](const testing::TestParamInfo<Factors>& row) { return std::string(row.param.name); });

}  // namespace
