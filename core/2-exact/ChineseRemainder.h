// The whole number below the product of the primes that has the given residues.
#pragma once

#include <vector>

#include "core/2-exact/BigInteger.h"
#include "core/2-exact/ModularArithmetic.h"

namespace exact {

// x with x mod primes[i] = residues[i] and 0 <= x < the product of the primes (distinct, odd).
BigInteger FromResidues(const std::vector<Word>& residues, const std::vector<Word>& primes);

}  // namespace exact
