// The inner loop of the exact count: the Stirling number of the second kind S(N, M) modulo each
// of many word-sized primes, from the inclusion-exclusion sum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/2-exact/ModularArithmetic.h"

namespace exact {

// S(N, M) mod p as a fraction a / b mod p, for each prime p.
struct Residues {
  std::vector<Word> numerators, denominators;
};

// The residues of S(N, M), for 1 <= M <= N, every prime above M. Calls primesDone with the number
// of primes done, now and then.
Residues StirlingResidues(std::uint32_t n, std::uint32_t m, const std::vector<Word>& primes,
                          const std::function<void(std::size_t)>& primesDone);

}  // namespace exact
