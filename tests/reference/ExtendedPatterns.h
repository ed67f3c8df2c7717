// Generated Extended values for the differential tests of the count text; a fixed seed makes
// every run test the same values.
#pragma once

#include <vector>

#include "core/1-extended/Extended.h"

namespace reference {

// Zeros, denormals, infinities and NaNs of both signs, with single-bit, all-ones and random
// significands.
std::vector<Extended> SpecialPatterns();
// Every exponent field of the normal range, each with the integer bit alone, all ones, one
// further bit and a random significand.
std::vector<Extended> EveryExponentPatterns();
// The Extended values nearest to each power of ten and their neighbours.
std::vector<Extended> PowerOfTenNeighbours();
// Values whose eighteen-digit rounding in stage 1 or whose cut in stage 2 sits on a half or
// next to one.
std::vector<Extended> NearTieValues();
// Uniformly random normal patterns.
std::vector<Extended> RandomPatterns();

}  // namespace reference
