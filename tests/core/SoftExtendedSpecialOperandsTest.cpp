// The software Extended against the x87 on the operands that the random draws never meet:
// zeros of both signs, infinities, quiet and signalling NaNs, denormals, the extremes of the
// finite range, and the patterns that the x87 refuses (unnormals, pseudo-NaNs, pseudo-infinities)
// or reads in its own way (pseudo-denormals), each against every other and against plain finite
// values, in both operand positions, for every operation: the same 80 bits, the same ordering.
#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "core/1-extended/ExtendedFormat.h"
#include "core/1-extended/SoftExtended.h"
#include "core/1-extended/X87Extended.h"
#include "tests/core/ExtendedFields.h"

namespace {

constexpr std::uint64_t kQuietBit = ExtendedFormat::kIntegerBit >> 1;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

struct Pattern {
  const char* name;
  std::uint16_t exponentField;
  std::uint64_t significand;
};

// Every pattern is taken with both signs.
const Pattern kPatterns[] = {
    {"zero", 0, 0},
    {"infinity", ExtendedFormat::kSpecialField, ExtendedFormat::kIntegerBit},
    {"quiet NaN (the indefinite's payload)", ExtendedFormat::kSpecialField,
     ExtendedFormat::kIntegerBit | kQuietBit},
    {"quiet NaN, lowest payload bit", ExtendedFormat::kSpecialField,
     ExtendedFormat::kIntegerBit | kQuietBit | 1},
    {"quiet NaN, payload 2", ExtendedFormat::kSpecialField,
     ExtendedFormat::kIntegerBit | kQuietBit | 2},
    {"quiet NaN, highest payload", ExtendedFormat::kSpecialField, kAllOnes},
    {"signalling NaN, lowest payload", ExtendedFormat::kSpecialField,
     ExtendedFormat::kIntegerBit | 1},
    {"signalling NaN, payload 2", ExtendedFormat::kSpecialField, ExtendedFormat::kIntegerBit | 2},
    {"signalling NaN, highest payload", ExtendedFormat::kSpecialField, kAllOnes & ~kQuietBit},
    {"pseudo-infinity", ExtendedFormat::kSpecialField, 0},
    {"quiet pseudo-NaN", ExtendedFormat::kSpecialField, kQuietBit | 1},
    {"signalling pseudo-NaN", ExtendedFormat::kSpecialField, 1},
    {"unnormal one-half", ExtendedFormat::kBias, kQuietBit},
    {"unnormal at the smallest exponent", 1, 1},
    {"unnormal at the largest exponent", ExtendedFormat::kSpecialField - 1, kAllOnes >> 1},
    {"pseudo-zero", ExtendedFormat::kBias, 0},
    {"pseudo-denormal, the smallest normal's value", 0, ExtendedFormat::kIntegerBit},
    {"pseudo-denormal, all ones", 0, kAllOnes},
    {"smallest denormal", 0, 1},
    {"denormal, a half of the smallest normal", 0, kQuietBit},
    {"largest denormal", 0, kAllOnes >> 1},
    {"smallest normal", 1, ExtendedFormat::kIntegerBit},
    {"smallest normal's next", 1, ExtendedFormat::kIntegerBit | 1},
    {"largest finite", ExtendedFormat::kSpecialField - 1, kAllOnes},
    {"largest power of two", ExtendedFormat::kSpecialField - 1, ExtendedFormat::kIntegerBit},
    {"one", ExtendedFormat::kBias, ExtendedFormat::kIntegerBit},
    {"one and a half", ExtendedFormat::kBias, ExtendedFormat::kIntegerBit | kQuietBit},
    {"three", ExtendedFormat::kBias + 1, ExtendedFormat::kIntegerBit | kQuietBit},
    {"a half", ExtendedFormat::kBias - 1, ExtendedFormat::kIntegerBit},
    {"2^63 plus a half's neighbour", ExtendedFormat::kBias + 63, ExtendedFormat::kIntegerBit | 1},
};

struct Operand {
  std::string name;
  Fields fields;
};

std::vector<Operand> Operands() {
  std::vector<Operand> operands;
  for (const Pattern& pattern : kPatterns) {
    for (const bool negative : {false, true}) {
      operands.push_back({std::string(negative ? "-" : "+") + pattern.name,
                          {negative, pattern.exponentField, pattern.significand}});
    }
  }
  return operands;
}

// Hidden from the optimizer, so that the x87 itself computes every result at run time instead
// of the compiler folding it by rules of its own.
template <class Type>
Type Opaque(Type x) {
  asm volatile("" : "+m"(x));
  return x;
}

template <class Type>
Type Make(const Operand& operand) {
  return Opaque(FromFieldsOf<Type>(operand.fields));
}

// Up to this many mismatches are shown for each operation.
constexpr int kShownMismatches = 20;

template <class BinaryOperation>
void CompareEveryPair(const char* operationName, BinaryOperation operation) {
  const std::vector<Operand> operands = Operands();
  int mismatches = 0;
  for (const Operand& a : operands) {
    for (const Operand& b : operands) {
      const Fields hardware = operation(Make<X87Extended>(a), Make<X87Extended>(b));
      const Fields software = operation(Make<SoftExtended>(a), Make<SoftExtended>(b));
      if (hardware != software && ++mismatches <= kShownMismatches) {
        ADD_FAILURE() << operationName << " " << a.name << " " << Hex(a.fields) << ", " << b.name
                      << " " << Hex(b.fields) << ": x87 " << Hex(hardware) << ", software "
                      << Hex(software);
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << operationName << ": mismatches in " << operands.size() << "^2 pairs";
}

template <class UnaryOperation>
void CompareEveryOperand(const char* operationName, UnaryOperation operation) {
  for (const Operand& a : Operands()) {
    const Fields hardware = operation(Make<X87Extended>(a));
    const Fields software = operation(Make<SoftExtended>(a));
    EXPECT_EQ(Hex(hardware), Hex(software))
        << operationName << " " << a.name << " " << Hex(a.fields);
  }
}

TEST(SoftExtendedSpecialOperands, Multiply) {
  CompareEveryPair("multiply", [](auto a, auto b) { return FieldsOf(a * b); });
}

TEST(SoftExtendedSpecialOperands, Divide) {
  CompareEveryPair("divide", [](auto a, auto b) { return FieldsOf(a / b); });
}

TEST(SoftExtendedSpecialOperands, Add) {
  CompareEveryPair("add", [](auto a, auto b) { return FieldsOf(a + b); });
}

// The ordering is written into the exponent field: 1 less, 2 greater, 3 equivalent, 4 none.
TEST(SoftExtendedSpecialOperands, Compare) {
  CompareEveryPair("compare", [](auto a, auto b) {
    const std::partial_ordering order = a <=> b;
    const std::uint16_t code = order == std::partial_ordering::less         ? 1
                               : order == std::partial_ordering::greater    ? 2
                               : order == std::partial_ordering::equivalent ? 3
                                                                            : 4;
    return Fields{false, code, 0};
  });
}

TEST(SoftExtendedSpecialOperands, RoundToInteger) {
  CompareEveryOperand("round to integer", [](auto a) { return FieldsOf(RoundToInteger(a)); });
}

TEST(SoftExtendedSpecialOperands, Magnitude) {
  CompareEveryOperand("magnitude", [](auto a) { return FieldsOf(Magnitude(a)); });
}

}  // namespace
