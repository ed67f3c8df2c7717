// The inner loop of the exact count: the Stirling number of the second kind S(N, M) modulo each
// of many word-sized primes, from the inclusion-exclusion sum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/2-exact/ModularArithmetic.h"

namespace exact {
class WorkerPool;
}

namespace exact {

// S(N, M) mod p as a fraction a / b mod p, for each prime p.
struct Residues {
  std::vector<Word> numerators, denominators;
};

// The residues of S(N, M), for 1 <= M <= N, every prime above M, a few primes a task on the pool's
// threads. Calls primesDone, from one of them, with a number of primes just done.
Residues StirlingResidues(std::uint32_t n, std::uint32_t m, const std::vector<Word>& primes,
                          WorkerPool& pool, const std::function<void(std::size_t)>& primesDone);

}  // namespace exact
