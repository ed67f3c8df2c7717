// The Extended values of the count-text differential tests, grouped by what they exercise.
#include "tests/reference/ExtendedPatterns.h"

#include <random>
#include <string>

#include "tests/reference/ExtendedBits.h"
#include "tests/reference/RealText.h"
#include "tests/reference/Samples.h"
#include "tests/support/ExtendedValues.h"

namespace reference {

namespace {

constexpr std::uint64_t kIntegerBit = 0x8000000000000000ull;
constexpr std::uint16_t kSpecialField = 0x7FFF;

void AddBothSigns(std::vector<Extended>& values, std::uint16_t field, std::uint64_t significand) {
  values.push_back(ExtendedFrom(ExtendedBits{false, field, significand}));
  values.push_back(ExtendedFrom(ExtendedBits{true, field, significand}));
}

// x is positive.
void AddWithNeighbours(std::vector<Extended>& values, Extended x, int steps) {
  values.push_back(x);
  Extended up = x;
  Extended down = x;
  for (int step = 0; step < steps; ++step) {
    up = values::NextAwayFromZero(up);
    down = values::NextTowardZero(down);
    values.push_back(up);
    values.push_back(down);
  }
}

std::string RandomDigits(std::mt19937_64& random, int count) {
  std::string digits(1, static_cast<char>('1' + random() % 9));
  for (int k = 1; k < count; ++k) digits += static_cast<char>('0' + random() % 10);
  return digits;
}

// An integer below 2^64 with its last decimal digit set, for the ties of the division by ten.
std::uint64_t WithLastDigit(std::uint64_t number, unsigned digit) {
  return number - number % 10 + digit;
}

}  // namespace

std::vector<Extended> SpecialPatterns() {
  std::vector<Extended> values;
  std::mt19937_64 random(7);
  AddBothSigns(values, 0, 0);
  AddBothSigns(values, 0, kIntegerBit - 1);  // the largest denormal
  AddBothSigns(values, kSpecialField, kIntegerBit);
  AddBothSigns(values, kSpecialField, kIntegerBit | (kIntegerBit >> 1));  // quiet NaN
  AddBothSigns(values, kSpecialField, ~0ull);
  for (int bit = 0; bit < 63; ++bit) {
    AddBothSigns(values, 0, 1ull << bit);
    AddBothSigns(values, kSpecialField, kIntegerBit | (1ull << bit));
  }
  for (int k = 0; k < 200; ++k) {
    AddBothSigns(values, 0, random() >> 1);
    AddBothSigns(values, kSpecialField, kIntegerBit | (random() >> 1 | 1));
  }
  return values;
}

std::vector<Extended> EveryExponentPatterns() {
  std::vector<Extended> values;
  std::mt19937_64 random(16383);
  for (std::uint16_t field = 1; field < kSpecialField; ++field) {
    const bool negative = field % 2 == 0;
    values.push_back(ExtendedFrom(ExtendedBits{negative, field, kIntegerBit}));
    values.push_back(ExtendedFrom(ExtendedBits{!negative, field, ~0ull}));
    values.push_back(
        ExtendedFrom(ExtendedBits{false, field, kIntegerBit | 1ull << (random() % 63)}));
    values.push_back(ExtendedFrom(ExtendedBits{negative, field, kIntegerBit | random()}));
  }
  return values;
}

std::vector<Extended> PowerOfTenNeighbours() {
  std::vector<Extended> values;
  for (int k = -4951; k <= 4932; ++k) {
    const Extended power = Nearest("1e" + std::to_string(k));
    const bool zero = power.ExponentField() == 0 && power.Significand() == 0;
    if (!zero && power.ExponentField() != kSpecialField) AddWithNeighbours(values, power, 2);
  }
  return values;
}

std::vector<Extended> NearTieValues() {
  std::vector<Extended> values;
  std::mt19937_64 random(999999999999999);
  // Around k + 1/2: the round to a whole number in stage 2, and for large k in stage 1.
  for (int k = 0; k < 200; ++k) AddWithNeighbours(values, Nearest(std::to_string(k) + ".5"), 2);
  for (int k = 0; k < 2000; ++k) {
    const int shift = 2 + static_cast<int>(random() % 62);
    const std::uint64_t whole = random() >> shift;
    AddWithNeighbours(values, Nearest(std::to_string(whole) + ".5"), 1);
  }
  // Fifteen digits and a fraction on the tie of the eighteen digits: ....4995 and the like.
  for (int k = 0; k < 2000; ++k) {
    const std::string whole = RandomDigits(random, 1 + static_cast<int>(random() % 15));
    for (const char* fraction : {".4995", ".4994", ".4996", ".5", ".49949", ".49951", ".0005"}) {
      values.push_back(Nearest(whole + fraction));
    }
  }
  values.push_back(Nearest("999999999999999.4995"));
  values.push_back(Nearest("999999999999999.4994"));
  // Whole numbers from 10^18 to 2^64, whose division by ten ends in a half.
  for (int k = 0; k < 3000; ++k) {
    const std::uint64_t number = 1000000000000000000ull + random() % 17446744073709551600ull;
    for (const unsigned digit : {4u, 5u, 6u}) {
      values.push_back(Nearest(std::to_string(WithLastDigit(number, digit))));
    }
  }
  values.push_back(Extended(1000000000000004995));
  values.push_back(Extended(1000000000000004994));
  values.push_back(Extended(1000000000000004985));
  // Sixteen digits and more, where the cut to fifteen falls on ...5 followed by zeros, or on
  // ...4999 and ...5001, at every scale.
  for (int k = 0; k < 3000; ++k) {
    const std::string shown = RandomDigits(random, 15);
    const int exponent = static_cast<int>(random() % 9800) - 4900;
    for (const char* rest : {"5", "500", "4999", "5001", "49999", "50001", "499", "501"}) {
      values.push_back(Nearest(shown + rest + "e" + std::to_string(exponent)));
    }
    // Eighteen digits and a half: the tie of stage 1 itself.
    values.push_back(Nearest(RandomDigits(random, 18) + "5e" + std::to_string(exponent)));
  }
  // Nines that carry past the first digit.
  for (int nines = 1; nines <= 20; ++nines) {
    for (const char* rest : {"", "4", "5", "49", "51"}) {
      for (const int exponent : {-3, 0, 3, 100, 4000}) {
        values.push_back(Nearest(std::string(nines, '9') + rest + "e" + std::to_string(exponent)));
      }
    }
  }
  return values;
}

std::vector<Extended> RandomPatterns() {
  std::vector<Extended> values;
  std::mt19937_64 random(1332);
  for (int k = 0; k < Samples(100000); ++k) {
    const auto field = static_cast<std::uint16_t>(1 + random() % (kSpecialField - 1));
    values.push_back(ExtendedFrom(ExtendedBits{random() % 2 == 0, field, kIntegerBit | random()}));
  }
  // Most counts are far from the ends of the range: the same again near the whole numbers.
  for (int k = 0; k < Samples(100000); ++k) {
    const auto field = static_cast<std::uint16_t>(16383 - 4 + random() % 72);
    values.push_back(ExtendedFrom(ExtendedBits{random() % 4 == 0, field, kIntegerBit | random()}));
  }
  return values;
}

}  // namespace reference
