// The whole number below the product of the primes that has the given residues.
#pragma once

#include <vector>

#include "core/2-exact/BigInteger.h"
#include "core/2-exact/ModularArithmetic.h"
#include "core/2-exact/WorkerPool.h"

namespace exact {

// x with x · denominators[i] ≡ numerators[i] (mod primes[i]) and 0 <= x < the product of the
// primes (distinct, odd, and none dividing its denominator); the nodes of each level of its tree
// on the pool's threads.
BigInteger FromResidues(const std::vector<Word>& numerators, const std::vector<Word>& denominators,
                        const std::vector<Word>& primes, WorkerPool& pool);

}  // namespace exact
