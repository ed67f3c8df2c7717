// The (N, M) pairs of the differential tests, grouped by what they exercise.
#include "tests/reference/CountPairs.h"

#include <limits>
#include <random>

#include "tests/reference/Samples.h"

namespace reference {

namespace {

// Builds the lists of (N, M) pairs from three sources: full rectangles laid down by AddEvery,
// hand-picked values, and draws from generators seeded inside the function that uses them. As no
// generator is shared, the order in which the lists are requested does not change their contents.
// Samples sets how many random pairs are added.
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();

void AddEvery(std::vector<CountPair>& pairs, std::int32_t firstN, std::int32_t lastN,
              std::int32_t firstM, std::int32_t lastM) {
  // The counters are 64-bit because lastM can be kLargest: a 32-bit M would overflow on the
  // increment after its last pass.
  for (std::int64_t M = firstM; M <= lastM; ++M) {
    for (std::int64_t N = firstN; N <= lastN; ++N) {
      pairs.push_back({static_cast<std::int32_t>(N), static_cast<std::int32_t>(M)});
    }
  }
}

// An Integer whose magnitude is spread evenly over the bit lengths 0 to 31.
std::int32_t AnyScale(std::mt19937_64& random, bool allowNegative) {
  const int bits = static_cast<int>(random() % 32);
  // Keeps the top bits of the draw: 5 bits means a shift by 59 and a magnitude of 0 to 31. Zero
  // bits is handled apart because shifting a 64-bit value by 64 is undefined. With at most 31 bits
  // the magnitude stays within kLargest, so its negation fits as well.
  const std::int64_t magnitude = bits == 0 ? 0 : static_cast<std::int64_t>(random() >> (64 - bits));
  const bool negative = allowNegative && random() % 4 == 0;
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::vector<CountPair> SmallPairs() {
  std::vector<CountPair> pairs;
  AddEvery(pairs, -3, 45, -2, 45);
  return pairs;
}

std::vector<CountPair> RoundingPairs() {
  std::vector<CountPair> pairs;
  AddEvery(pairs, -1, 130, 60, 80);
  std::mt19937_64 random(60080);
  for (int k = 0; k < Samples(1000); ++k) {
    // Braced initialisers are evaluated left to right, so N takes the first draw and M the second;
    // N lies in 0..2099 and M in 60..80.
    pairs.push_back({static_cast<std::int32_t>(random() % 2100),
                     static_cast<std::int32_t>(60 + random() % 21)});
  }
  return pairs;
}

std::vector<CountPair> OverflowBoundaryPairs() {
  std::vector<CountPair> pairs;
  AddEvery(pairs, 8190, 8193, 2, 3);
  AddEvery(pairs, 16382, 16385, 2, 3);
  AddEvery(pairs, 4094, 4097, 4, 15);
  AddEvery(pairs, 2046, 2049, 16, 255);
  AddEvery(pairs, 1022, 1025, 250, 300);
  AddEvery(pairs, 1021, 1024, 9998, 10002);
  AddEvery(pairs, -2, 4, 16376, 16380);
  AddEvery(pairs, 5, 9, 16377, 16379);
  AddEvery(pairs, -1, 2, kLargest - 1, kLargest);
  for (const CountPair pair : {CountPair{kLargest, kLargest}, CountPair{100000, 1000},
                               CountPair{kLargest, 2}, CountPair{kLargest, 16379}}) {
    pairs.push_back(pair);
  }
  return pairs;
}

std::vector<CountPair> ExtremePairs() {
  const std::int32_t values[] = {
      kSmallest, kSmallest + 1, -65536, -2,    -1,           0,       1, 2, 3, 17, 1023, 1024,
      8192,      16378,         16379,  65536, kLargest - 1, kLargest};
  std::vector<CountPair> pairs;
  for (const std::int32_t M : values) {
    // Crosses the list with itself, 18 * 18 = 324 pairs, so adding one value adds a whole row and
    // column.
    for (const std::int32_t N : values) pairs.push_back({N, M});
  }
  return pairs;
}

std::vector<CountPair> RandomPairs() {
  std::vector<CountPair> pairs;
  std::mt19937_64 random(20240521);
  for (int k = 0; k < Samples(3000); ++k) {
    const std::int32_t N = AnyScale(random, true);
    // Every count with M beyond 16378 overflows; most random M stay below it.
    const std::int32_t M =
        random() % 4 == 0 ? AnyScale(random, true) : static_cast<std::int32_t>(random() % 16400);
    pairs.push_back({N, M});
  }
  return pairs;
}

}  // namespace reference
