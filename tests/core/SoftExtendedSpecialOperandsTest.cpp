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

enum class Arity { kOne, kTwo };

// Every case of an operation: each pair of operands, or each operand for an operation of one.
template <class Visit>
void ForEachCase(Arity arity, Visit visit) {
  const std::vector<Operand> operands = Operands();
  for (const Operand& a : operands) {
    if (arity == Arity::kOne) {
      visit(a, a);
      continue;
    }
    for (const Operand& b : operands) visit(a, b);
  }
}

SoftExtended InSoftware(const Operand& operand) {
  return FromFieldsOf<SoftExtended>(operand.fields);
}

// The results of every case in one number, FNV-1a taken a word at a time: machines without an
// x87 compare it with the x87's, recorded below.
template <class Operation, class Make>
std::uint64_t DigestOf(Arity arity, Operation operation, Make make) {
  std::uint64_t digest = 0xCBF29CE484222325u;
  ForEachCase(arity, [&](const Operand& a, const Operand& b) {
    const Fields result = operation(make(a), make(b));
    for (const std::uint64_t word : {std::uint64_t{result.negative},
                                     std::uint64_t{result.exponentField}, result.significand}) {
      digest = (digest ^ word) * 0x100000001B3u;
    }
  });
  return digest;
}

std::string HexDigest(std::uint64_t digest) { return Hex(Fields{false, 0, digest}).substr(6); }

#if SURIETTIVE_HAS_X87
// Hidden from the optimizer, so that the x87 itself computes every result at run time instead
// of the compiler folding it by rules of its own.
X87Extended OnTheX87(const Operand& operand) {
  X87Extended x = FromFieldsOf<X87Extended>(operand.fields);
  asm volatile("" : "+m"(x));
  return x;
}

// Up to this many mismatches are shown for each operation.
constexpr int kShownMismatches = 20;

template <class Operation>
void CompareWithTheX87(const char* operationName, Arity arity, Operation operation) {
  int mismatches = 0;
  ForEachCase(arity, [&](const Operand& a, const Operand& b) {
    const Fields hardware = operation(OnTheX87(a), OnTheX87(b));
    const Fields software = operation(InSoftware(a), InSoftware(b));
    if (hardware != software && ++mismatches <= kShownMismatches) {
      ADD_FAILURE() << operationName << " " << a.name << " " << Hex(a.fields)
                    << (arity == Arity::kTwo ? ", " + b.name + " " + Hex(b.fields) : "") << ": x87 "
                    << Hex(hardware) << ", software " << Hex(software);
    }
  });
  EXPECT_EQ(mismatches, 0) << operationName << ": mismatches";
}
#endif

// The software's results against the x87's: case by case where there is an x87, else by the
// x87's digest.
template <class Operation>
void Check(const char* operationName, Arity arity, std::uint64_t x87Digest, Operation operation) {
#if SURIETTIVE_HAS_X87
  CompareWithTheX87(operationName, arity, operation);
  EXPECT_EQ(HexDigest(DigestOf(arity, operation, OnTheX87)), HexDigest(x87Digest))
      << operationName << ": the x87's results against those recorded";
#endif
  EXPECT_EQ(HexDigest(DigestOf(arity, operation, InSoftware)), HexDigest(x87Digest))
      << operationName << ": the software's results against the x87's, recorded";
}

// The digests are the x87's, from its results over the cases of each operation.
TEST(SoftExtendedSpecialOperands, Multiply) {
  Check("multiply", Arity::kTwo, 0x52E8CFEE0360A6C0u,
        [](auto a, auto b) { return FieldsOf(a * b); });
}

TEST(SoftExtendedSpecialOperands, Divide) {
  Check("divide", Arity::kTwo, 0x682219D10382CC4Cu, [](auto a, auto b) { return FieldsOf(a / b); });
}

TEST(SoftExtendedSpecialOperands, Add) {
  Check("add", Arity::kTwo, 0x04FCF96171B25CC4u, [](auto a, auto b) { return FieldsOf(a + b); });
}

TEST(SoftExtendedSpecialOperands, Compare) {
  Check("compare", Arity::kTwo, 0xCAED2EA62DCDFF5Cu,
        [](auto a, auto b) { return OrderingFields(a <=> b); });
}

TEST(SoftExtendedSpecialOperands, RoundToInteger) {
  Check("round to integer", Arity::kOne, 0xF63FD244DC35D4D4u,
        [](auto a, auto) { return FieldsOf(RoundToInteger(a)); });
}

TEST(SoftExtendedSpecialOperands, Magnitude) {
  Check("magnitude", Arity::kOne, 0xBE8935BD251C9251u,
        [](auto a, auto) { return FieldsOf(Magnitude(a)); });
}

}  // namespace
