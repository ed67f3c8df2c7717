// The core's count text against the reference, stage by stage: the eighteen digits, the shown
// digits, and the text.
#include <gtest/gtest.h>

#include <random>

#include "core/3-text/CountToText.h"
#include "core/3-text/DecimalSymbol.h"
#include "tests/reference/ExtendedBits.h"
#include "tests/reference/ExtendedPatterns.h"
#include "tests/reference/Mismatches.h"
#include "tests/reference/RealText.h"
#include "tests/reference/ReferenceCountText.h"

namespace reference {
namespace {

// Compares the core's conversion of an Extended to text with the reference at three points:
// eighteen digits, shown digits, final text. FromCore turns the core's DecimalForm into the
// reference's Decimal so that both can be compared and described alike; for an infinity or a NaN
// it sets only the kind and leaves the other fields at their defaults. CompareTexts runs a group
// of values through both chains, while the stage 2 test feeds digit strings straight into
// ShownDigits by way of ToCore. A leading :: picks the core's function where the reference has one
// of the same name.
Decimal FromCore(const DecimalForm& form) {
  Decimal decimal;
  switch (form.kind) {
    case DecimalForm::Kind::Infinity:
      decimal.kind = Decimal::Kind::Infinity;
      return decimal;
    case DecimalForm::Kind::NaN:
      decimal.kind = Decimal::Kind::NaN;
      return decimal;
    case DecimalForm::Kind::Number:
      break;
  }
  decimal.negative = form.negative;
  decimal.exponent = form.exponent;
  decimal.digits = form.digits;
  return decimal;
}

// Meant for numbers only: the kind is not carried over. The exponent is narrowed to 16 bits, which
// the caller's range of -3 to 20 fits easily.
DecimalForm ToCore(const Decimal& decimal) {
  DecimalForm form;
  form.negative = decimal.negative;
  form.exponent = static_cast<std::int16_t>(decimal.exponent);
  form.digits = decimal.digits;
  return form;
}

std::string ValueName(Extended x) {
  const ExtendedBits bits = BitsOf(x);
  // Zeros and denormals (field 0) and infinities and NaNs (field 7FFF hex) are named by their bit
  // pattern alone; a normal value also gets its number.
  if (bits.exponentField == 0 || bits.exponentField == 0x7FFF) return HexPattern(bits);
  return HexPattern(bits) + " = " + Show(RealFrom(x));
}

void CompareTexts(const std::string& group, const std::vector<Extended>& values) {
  Mismatches mismatches(group);
  mismatches.Check(values.size());
  const char symbol = DecimalSymbol();
  for (const Extended x : values) {
    const Decimal coreEighteen = FromCore(::EighteenDigits(x));
    // Stage 2 works on the core's own stage 1 result, and the reference chain likewise on its own.
    // A stage 1 difference can therefore carry into the later stages, so the report prints them
    // all and the first that differs is the place to look.
    const Decimal coreShown = FromCore(::ShownDigits(::EighteenDigits(x)));
    const std::string coreText = ::CountToText(x);
    const Decimal eighteen = reference::EighteenDigits(x);
    const Decimal shown = reference::ShownDigits(eighteen);
    const std::string text = Layout(shown, symbol);
    if (coreEighteen != eighteen || coreShown != shown || coreText != text) {
      mismatches.Add("CountToText(" + ValueName(x) + "): core '" + coreText + "' stage 1 " +
                     Describe(coreEighteen) + " stage 2 " + Describe(coreShown) + "; reference '" +
                     text + "' stage 1 " + Describe(eighteen) + " stage 2 " + Describe(shown));
    }
  }
}

TEST(CountToTextDifferential, SpecialPatterns) {
  CompareTexts("zeros, denormals, infinities, NaNs", SpecialPatterns());
}

TEST(CountToTextDifferential, EveryExponent) {
  CompareTexts("every exponent field", EveryExponentPatterns());
}

TEST(CountToTextDifferential, PowersOfTen) {
  CompareTexts("powers of ten and neighbours", PowerOfTenNeighbours());
}

TEST(CountToTextDifferential, NearTies) { CompareTexts("near-tie values", NearTieValues()); }

TEST(CountToTextDifferential, RandomPatterns) { CompareTexts("random patterns", RandomPatterns()); }

// Stage 2 on its own, over eighteen-digit strings rich in nines, fives and zeros, at the
// exponents where the cut moves from the whole number to fifteen digits.
TEST(ShownDigitsDifferential, EighteenDigitStrings) {
  Mismatches mismatches("stage 2");
  std::mt19937_64 random(18);
  // Repetition sets the odds: of the 22 characters six are nines, five are fives and four are
  // zeros, while the other digits occur once. Runs of nines make a rounding carry travel, and
  // fives followed by zeros make ties.
  const std::string favoured = "0599999555000123456789";
  int cases = 0;
  for (int k = 0; k < 50000; ++k, ++cases) {
    Decimal eighteen;
    eighteen.negative = random() % 2 == 0;
    // Gives -3 to 20, so numbers below one and numbers with more than eighteen whole digits are
    // both covered.
    eighteen.exponent = static_cast<int>(random() % 24) - 3;
    for (int d = 0; d < 18; ++d) eighteen.digits += favoured[random() % favoured.size()];
    // From exponent 0 upwards the first digit must not be zero, so one that is becomes a nine.
    // Below 0 a leading zero is left in.
    if (eighteen.exponent >= 0 && eighteen.digits[0] == '0') eighteen.digits[0] = '9';
    // Both sides get the same eighteen digits here, so a mismatch belongs to stage 2 alone.
    const Decimal coreShown = FromCore(::ShownDigits(ToCore(eighteen)));
    const Decimal shown = reference::ShownDigits(eighteen);
    if (coreShown != shown) {
      mismatches.Add("ShownDigits(" + Describe(eighteen) + "): core " + Describe(coreShown) +
                     ", reference " + Describe(shown));
    }
  }
  mismatches.Check(cases);
}

}  // namespace
}  // namespace reference
