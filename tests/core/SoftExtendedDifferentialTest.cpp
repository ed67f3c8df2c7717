// The software Extended against the x87 itself: for millions of operand pairs of every kind
// (random patterns, integers, results near the overflow threshold, denormal results, exact ties
// and their neighbours) each operation must give the same bits, infinities of overflow included.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <compare>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/1-extended/ExtendedFormat.h"
#include "core/1-extended/SoftExtended.h"
#include "core/1-extended/X87Extended.h"
#include "tests/core/ExtendedFields.h"

namespace {

constexpr int kSamples = SOFT_EXTENDED_SAMPLES;

// The integer bit is set exactly when the exponent field is not zero: the only patterns that
// arithmetic forms.
Fields Canonical(bool negative, std::uint16_t field, std::uint64_t significand) {
  field &= ExtendedFormat::kSpecialField;
  significand = field == 0 ? significand & ~ExtendedFormat::kIntegerBit
                           : significand | ExtendedFormat::kIntegerBit;
  return {negative, field, significand};
}

std::uint16_t Clamped(std::int64_t field) {
  return static_cast<std::uint16_t>(
      std::clamp<std::int64_t>(field, 0, ExtendedFormat::kSpecialField));
}

// Operand pairs of one kind, drawn one value at a time so that no generator depends on the
// order in which arguments are evaluated.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  bool Coin() { return random_() % 2 == 0; }
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(random_() % static_cast<std::uint64_t>(high - low + 1));
  }

  // Random, all ones, the integer bit alone, or one further bit: the significands of TestFloat.
  std::uint64_t Significand() {
    switch (random_() % 6) {
      case 0:
        return ~std::uint64_t{0};
      case 1:
        return ExtendedFormat::kIntegerBit;
      case 2:
        return ExtendedFormat::kIntegerBit | std::uint64_t{1} << (random_() % 63);
      case 3:
        return ExtendedFormat::kIntegerBit | ((std::uint64_t{1} << (random_() % 63)) - 1);
      default:
        return random_();
    }
  }

  Fields WithField(std::int64_t field) {
    const bool negative = Coin();
    const std::uint64_t significand = Significand();
    return Canonical(negative, Clamped(field), significand);
  }

  Fields RandomPattern() {
    const bool negative = Coin();
    const auto field = static_cast<std::uint16_t>(random_());
    const std::uint64_t significand = random_();
    return Canonical(negative, field, significand);
  }

  // An integer of a random bit length, placed at a random scale.
  Fields Integer(int largestBits) {
    const int bits = static_cast<int>(Between(1, largestBits));
    const std::uint64_t magnitude = (random_() >> (64 - bits)) | std::uint64_t{1} << (bits - 1);
    const int shift = 64 - bits;
    const bool negative = Coin();
    const std::int64_t scale = Between(-40, 40);
    return Canonical(negative, Clamped(ExtendedFormat::kBias + 63 - shift + scale),
                     magnitude << shift);
  }

 private:
  std::mt19937_64 random_;
};

using Pair = std::pair<Fields, Fields>;
using Generator = std::function<Pair(Operands&)>;

Pair RandomPatterns(Operands& operands) {
  const Fields a = operands.RandomPattern();
  const Fields b = operands.RandomPattern();
  return {a, b};
}

Pair Integers(Operands& operands) {
  const Fields a = operands.Integer(64);
  const Fields b = operands.Integer(64);
  return {a, b};
}

// Operands whose product, quotient or sum has its exponent field from `target` - `below` to
// about `target`.
Pair ProductNear(Operands& operands, std::int64_t target, std::int64_t below) {
  const std::int64_t fieldA = operands.Between(1, ExtendedFormat::kSpecialField - 1);
  const Fields a = operands.WithField(fieldA);
  const Fields b =
      operands.WithField(target - fieldA + ExtendedFormat::kBias + operands.Between(-below, 1));
  return {a, b};
}

Pair QuotientNear(Operands& operands, std::int64_t target, std::int64_t below) {
  const std::int64_t fieldB = operands.Between(1, ExtendedFormat::kSpecialField - 1);
  const Fields b = operands.WithField(fieldB);
  const Fields a =
      operands.WithField(target + fieldB - ExtendedFormat::kBias + operands.Between(-below, 2));
  return {a, b};
}

Pair SumNear(Operands& operands, std::int64_t target) {
  const Fields a = operands.WithField(target - operands.Between(0, 2));
  const Fields b = operands.WithField(a.exponentField - operands.Between(0, 70));
  return {a, b};
}

// Exact ties: the second operand is half a unit in the last place of the first, or the odd
// 33-bit and 32-bit integers whose product needs 65 bits; and their neighbours.
Pair SumTie(Operands& operands) {
  const Fields a = operands.WithField(operands.Between(66, ExtendedFormat::kSpecialField - 1));
  const bool negative = operands.Coin();
  const auto halfUnit = static_cast<std::uint16_t>(a.exponentField - 64);
  switch (operands.Between(0, 2)) {
    case 0:
      return {a, Canonical(negative, halfUnit, ExtendedFormat::kIntegerBit)};
    case 1:
      return {a, Canonical(negative, halfUnit, ExtendedFormat::kIntegerBit + 1)};
    default:
      return {a, Canonical(negative, static_cast<std::uint16_t>(halfUnit - 1), ~std::uint64_t{0})};
  }
}

Pair ProductTie(Operands& operands) {
  const std::uint64_t x = (operands.Bits() >> 31) | std::uint64_t{1} << 32 | 1;
  const std::uint64_t y = (operands.Bits() >> 32) | std::uint64_t{1} << 31 | 1;
  const std::int64_t scaleA = operands.Between(-3000, 3000);
  const std::int64_t scaleB = operands.Between(-3000, 3000);
  const bool negativeA = operands.Coin();
  const bool negativeB = operands.Coin();
  const std::uint64_t neighbour = operands.Between(-1, 1);
  const Fields a =
      Canonical(negativeA, static_cast<std::uint16_t>(ExtendedFormat::kBias + 32 + scaleA),
                (x << 31) + neighbour);
  const Fields b = Canonical(
      negativeB, static_cast<std::uint16_t>(ExtendedFormat::kBias + 31 + scaleB), y << 32);
  return {a, b};
}

// The exact quotient of a product by one of its factors, and the patterns next to it.
Pair ExactQuotient(Operands& operands) {
  const std::uint64_t x = (operands.Bits() >> 32) | std::uint64_t{1} << 31;
  const std::uint64_t y = (operands.Bits() >> 32) | std::uint64_t{1} << 31;
  const std::uint64_t neighbour = operands.Between(-1, 1);
  const std::int64_t scale = operands.Between(-3000, 3000);
  const bool negative = operands.Coin();
  const std::uint64_t product = x * y;
  const int shift = std::countl_zero(product);
  const Fields a =
      Canonical(false, static_cast<std::uint16_t>(ExtendedFormat::kBias + 63 - shift + scale),
                (product << shift) + neighbour);
  const Fields b = Canonical(negative, ExtendedFormat::kBias + 31, y << 32);
  return {a, b};
}

// A divisor whose significand has its low half zero, as every divisor of the count has, the
// extremes among them included, and a dividend that puts the quotient anywhere from the
// denormals to beyond the overflow threshold.
Pair ShortDivisor(Operands& operands) {
  std::uint64_t divisor = 0;
  switch (operands.Between(0, 3)) {
    case 0:
      divisor = std::uint64_t{0x80000001};
      break;
    case 1:
      divisor = std::uint64_t{0xFFFFFFFF};
      break;
    default:
      divisor = operands.Bits() >> 32 | std::uint64_t{1} << 31;
  }
  const bool negative = operands.Coin();
  const std::int64_t fieldB = operands.Between(1, ExtendedFormat::kSpecialField - 1);
  const Fields b = Canonical(negative, static_cast<std::uint16_t>(fieldB), divisor << 32);
  std::int64_t target = 0;
  switch (operands.Between(0, 2)) {
    case 0:
      target = operands.Between(1, ExtendedFormat::kSpecialField - 1);
      break;
    case 1:
      target = ExtendedFormat::kSpecialField - operands.Between(0, 2);
      break;
    default:
      target = operands.Between(-66, 1);
  }
  const Fields a = operands.WithField(target + fieldB - ExtendedFormat::kBias);
  return {a, b};
}

struct Kind {
  const char* name;
  Generator generate;
};

template <class Operation>
void CompareOperation(const char* operationName, const std::vector<Kind>& kinds,
                      Operation operation) {
  std::uint64_t seed = 1332;
  for (const Kind& kind : kinds) {
    Operands operands(++seed);
    int mismatches = 0;
    int infinities = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
      const auto [a, b] = kind.generate(operands);
      const Fields hardware = operation(FromFieldsOf<X87Extended>(a), FromFieldsOf<X87Extended>(b));
      const Fields software =
          operation(FromFieldsOf<SoftExtended>(a), FromFieldsOf<SoftExtended>(b));
      if (hardware.exponentField == ExtendedFormat::kSpecialField) ++infinities;
      if (hardware != software && ++mismatches <= 10) {
        ADD_FAILURE() << operationName << " " << kind.name << ": " << Hex(a) << ", " << Hex(b)
                      << ": x87 " << Hex(hardware) << ", software " << Hex(software);
      }
    }
    EXPECT_EQ(mismatches, 0) << operationName << " " << kind.name << ": mismatches in " << kSamples
                             << " pairs";
    if (std::string(kind.name) == "near overflow") {
      EXPECT_GT(infinities, 0) << operationName << ": no overflow among the pairs near it";
    }
  }
}

constexpr std::int64_t kOverflowField = ExtendedFormat::kSpecialField - 1;

TEST(SoftExtendedDifferential, Multiply) {
  CompareOperation(
      "multiply",
      {{"random patterns", RandomPatterns},
       {"integers", Integers},
       {"near overflow", [](Operands& o) { return ProductNear(o, kOverflowField, 2); }},
       {"denormal results", [](Operands& o) { return ProductNear(o, 0, 66); }},
       {"ties", ProductTie}},
      [](auto a, auto b) { return FieldsOf(a * b); });
}

TEST(SoftExtendedDifferential, Divide) {
  CompareOperation(
      "divide",
      {{"random patterns", RandomPatterns},
       {"integers", Integers},
       {"near overflow", [](Operands& o) { return QuotientNear(o, kOverflowField, 1); }},
       {"denormal results", [](Operands& o) { return QuotientNear(o, 0, 66); }},
       {"exact quotients", ExactQuotient},
       {"short divisors", ShortDivisor}},
      [](auto a, auto b) { return FieldsOf(a / b); });
}

TEST(SoftExtendedDifferential, Add) {
  CompareOperation("add",
                   {{"random patterns", RandomPatterns},
                    {"integers", Integers},
                    {"near overflow", [](Operands& o) { return SumNear(o, kOverflowField); }},
                    {"denormal results", [](Operands& o) { return SumNear(o, 2); }},
                    {"ties", SumTie}},
                   [](auto a, auto b) { return FieldsOf(a + b); });
}

const std::vector<Kind> kSingleOperandKinds = {
    {"random patterns", RandomPatterns},
    {"integers", Integers},
    {"near whole numbers and halves", [](Operands& o) {
       const Fields a = o.WithField(ExtendedFormat::kBias + o.Between(-2, 64));
       const Fields b = o.WithField(a.exponentField + o.Between(-1, 1));
       return Pair{a, b};
     }}};

TEST(SoftExtendedDifferential, RoundToInteger) {
  CompareOperation("round to integer", kSingleOperandKinds,
                   [](auto a, auto) { return FieldsOf(RoundToInteger(a)); });
}

TEST(SoftExtendedDifferential, Magnitude) {
  CompareOperation("magnitude", kSingleOperandKinds,
                   [](auto a, auto) { return FieldsOf(Magnitude(a)); });
}

TEST(SoftExtendedDifferential, Compare) {
  CompareOperation("compare", kSingleOperandKinds,
                   [](auto a, auto b) { return OrderingFields(a <=> b); });
}

TEST(SoftExtendedDifferential, IntegersAndWholeNumbers) {
  std::mt19937_64 random(64);
  int mismatches = 0;
  for (int sample = 0; sample < kSamples; ++sample) {
    const int shift = static_cast<int>(random() % 64);
    const auto integer = static_cast<std::int64_t>(random()) >> shift;
    const Fields hardware = FieldsOf(X87Extended(integer));
    const Fields software = FieldsOf(SoftExtended(integer));
    const std::uint64_t magnitude = integer < 0
                                        ? std::uint64_t{0} - static_cast<std::uint64_t>(integer)
                                        : static_cast<std::uint64_t>(integer);
    const std::uint64_t hardwareWhole = WholeNumberValue(Magnitude(X87Extended(integer)));
    const std::uint64_t softwareWhole = WholeNumberValue(Magnitude(SoftExtended(integer)));
    if ((hardware != software || hardwareWhole != magnitude || softwareWhole != magnitude) &&
        ++mismatches <= 10) {
      ADD_FAILURE() << "integer " << integer << ": x87 " << Hex(hardware) << " back "
                    << hardwareWhole << ", software " << Hex(software) << " back " << softwareWhole;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace

// The quotient's division by 32-bit digits against the compiler's 128-bit division: any
// divisor, and a divisor with its low half zero, each also with the largest dividend, whose
// quotient is all ones.
TEST(SoftExtendedDifferential, QuotientDigits) {
  std::mt19937_64 random(128);
  int mismatches = 0;
  for (int sample = 0; sample < kSamples; ++sample) {
    const std::uint64_t lowHalf = sample % 2 == 0 ? 0xFFFFFFFFu : 0;
    const std::uint64_t divisor =
        (random() | ExtendedFormat::kIntegerBit) & (~std::uint64_t{0} << 32 | lowHalf);
    const bool largest = sample % 8 < 2;
    const std::uint64_t high = largest ? divisor - 1 : random() % divisor;
    const std::uint64_t low = largest ? ~std::uint64_t{0} : random();
    __extension__ using Wide = unsigned __int128;
    const Wide dividend = static_cast<Wide>(high) << 64 | low;
    std::uint64_t remainder = 0;
    const std::uint64_t quotient = soft_extended::DivideWide(high, low, divisor, remainder);
    if ((quotient != dividend / divisor || remainder != dividend % divisor) && ++mismatches <= 10) {
      ADD_FAILURE() << std::hex << high << ":" << low << " / " << divisor << ": " << quotient
                    << " rest " << remainder;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// The quotient by a short divisor through its reciprocal, and by 32-bit digits as WebAssembly
// forms it, against the compiler's 128-bit division: random and extreme divisors, with the
// dividend at both alignments and at the ends of each, where the estimate from the reciprocal
// falls furthest short and the first digit's remainder is largest.
TEST(SoftExtendedDifferential, ShortQuotient) {
  std::mt19937_64 random(96);
  int mismatches = 0;
  for (int sample = 0; sample < kSamples; ++sample) {
    const std::uint64_t extremes[] = {0x80000001u, 0xFFFFFFFFu,
                                      random() >> 32 | ExtendedFormat::kIntegerBit >> 32};
    const std::uint64_t divisor = extremes[sample % 3];
    // The ends of the two alignments, then random dividends.
    const std::uint64_t ends[] = {ExtendedFormat::kIntegerBit, (divisor << 32) - 1, divisor << 32,
                                  ~std::uint64_t{0}};
    const std::uint64_t x =
        sample % 8 < 4 ? ends[sample % 8] : random() | ExtendedFormat::kIntegerBit;
    const bool below = x < divisor << 32;
    __extension__ using Wide = unsigned __int128;
    const Wide dividend = static_cast<Wide>(x) << (below ? 32 : 31);
    std::uint64_t remainder = 0;
    const std::uint64_t quotient = soft_extended::DivideShort(
        x, below, divisor, soft_extended::ShortReciprocal(divisor), remainder);
    std::uint64_t digitsRemainder = 0;
    const std::uint64_t digitsQuotient =
        soft_extended::DivideShortByDigits(x, below, divisor, digitsRemainder);
    const auto expectedQuotient = static_cast<std::uint64_t>(dividend / divisor);
    const auto expectedRemainder = static_cast<std::uint64_t>(dividend % divisor);
    if ((quotient != expectedQuotient || remainder != expectedRemainder ||
         digitsQuotient != expectedQuotient || digitsRemainder != expectedRemainder) &&
        ++mismatches <= 10) {
      ADD_FAILURE() << std::hex << x << (below ? " * 2^32 / " : " * 2^31 / ") << divisor
                    << ": reciprocal " << quotient << " rest " << remainder << ", digits "
                    << digitsQuotient << " rest " << digitsRemainder;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// The product by 32-bit halves, which WebAssembly uses, against the compiler's 128-bit product:
// the operands where a carry crosses each half, then random ones.
TEST(SoftExtendedDifferential, ProductByHalves) {
  const std::uint64_t edges[] = {0,
                                 1,
                                 0xFFFFFFFFu,
                                 std::uint64_t{1} << 32,
                                 ExtendedFormat::kIntegerBit,
                                 ~std::uint64_t{0},
                                 ~std::uint64_t{0} << 32 | 1};
  std::vector<std::pair<std::uint64_t, std::uint64_t>> operands;
  for (const std::uint64_t a : edges) {
    for (const std::uint64_t b : edges) operands.emplace_back(a, b);
  }
  std::mt19937_64 random(64);
  for (int sample = 0; sample < kSamples; ++sample) operands.emplace_back(random(), random());
  int mismatches = 0;
  for (const auto& [a, b] : operands) {
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(a) * b;
    const soft_extended::WideProduct halves = soft_extended::MultiplyByHalves(a, b);
    if ((halves.high != static_cast<std::uint64_t>(product >> 64) ||
         halves.low != static_cast<std::uint64_t>(product)) &&
        ++mismatches <= 10) {
      ADD_FAILURE() << std::hex << a << " * " << b << ": " << halves.high << ":" << halves.low;
    }
  }
  EXPECT_EQ(mismatches, 0);
}
