// The arithmetic modulo a word-sized prime against the plain remainders of the double word: sums,
// differences, products and inverses of the values at the field's edges, each held as the one
// value below the prime that stands for it.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "core/2-exact/ModularArithmetic.h"

namespace {

using exact::DoubleWord;
using exact::MontgomeryField;
using exact::Word;

// The smallest odd prime, one of 17 bits and the largest below 2^(kWordBits - 1).
const Word kPrimes[] = {3, 65537,
                        exact::kWordBits == 64 ? Word(9223372036854775783u) : Word(2147483647u)};

std::vector<Word> EdgeValues(Word p) {
  std::vector<Word> values = {0, 1, 2, p / 2, p - 2, p - 1};
  for (Word& value : values) value %= p;
  return values;
}

TEST(MontgomeryFieldTest, AddsSubtractsAndMultipliesAsTheRemainders) {
  for (const Word p : kPrimes) {
    const MontgomeryField field(p);
    for (const Word a : EdgeValues(p)) {
      const Word heldA = field.FromInteger(a);
      ASSERT_LT(heldA, p);
      EXPECT_EQ(field.ToInteger(heldA), a) << a << " mod " << p;
      EXPECT_EQ(field.Negate(heldA), field.FromInteger((p - a) % p)) << a << " mod " << p;
      for (const Word b : EdgeValues(p)) {
        const Word heldB = field.FromInteger(b);
        const auto at = [&] { return testing::Message() << a << ", " << b << " mod " << p; };
        EXPECT_EQ(field.Add(heldA, heldB), field.FromInteger(Word((DoubleWord(a) + b) % p)))
            << at();
        EXPECT_EQ(field.Subtract(heldA, heldB),
                  field.FromInteger(Word((DoubleWord(a) + p - b) % p)))
            << at();
        EXPECT_EQ(field.Multiply(heldA, heldB), field.FromInteger(Word(DoubleWord(a) * b % p)))
            << at();
      }
    }
  }
}

// Several fields at once, more than one step of them.
TEST(MontgomeryFieldTest, InvertsEachNonzeroValue) {
  std::vector<MontgomeryField> fields;
  std::vector<Word> values;
  for (const Word p : kPrimes) {
    for (const Word a : EdgeValues(p)) {
      if (a == 0) continue;
      fields.emplace_back(p);
      values.push_back(fields.back().FromInteger(a));
    }
  }
  std::vector<Word> inverses = values;
  exact::InvertEach(fields.data(), inverses.data(), inverses.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const MontgomeryField& field = fields[i];
    EXPECT_EQ(field.Multiply(values[i], inverses[i]), field.One()) << field.ToInteger(values[i]);
    EXPECT_EQ(field.Inverse(values[i]), inverses[i]) << field.ToInteger(values[i]);
  }
}

}  // namespace
