// Upper bounds on the size of S(N, M) and of the count M! · S(N, M), in bits, known before the
// count: they decide how many primes the count takes and whether it fits the machine.
#pragma once

#include <cstdint>

namespace exact {

// log2 of a number above S(N, M), for 1 <= M <= N.
double Log2StirlingBound(std::uint32_t n, std::uint32_t m);
// log2 of M!.
double Log2Factorial(std::uint32_t m);

}  // namespace exact
