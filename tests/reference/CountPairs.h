// Generated (N, M) pairs for the differential tests of the surjection count; a fixed seed
// makes every run test the same pairs.
#pragma once

#include <cstdint>
#include <vector>

namespace reference {

struct CountPair {
  std::int32_t N;
  std::int32_t M;
};

// Every pair with N in -3..45 and M in -2..45.
std::vector<CountPair> SmallPairs();
// M from 60 to 80, where the rounding of the coefficients and terms shows.
std::vector<CountPair> RoundingPairs();
// Both sides of each overflow boundary: the first failing N per M, the largest M, and the
// documented failures.
std::vector<CountPair> OverflowBoundaryPairs();
// Every pair of a set of extreme and negative Integers.
std::vector<CountPair> ExtremePairs();
// Pseudo-random pairs over every scale of N and M.
std::vector<CountPair> RandomPairs();

}  // namespace reference
