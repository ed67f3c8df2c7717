// The primes that the exact count's residues are taken modulo: the largest ones that the modular
// arithmetic allows, so that as few as possible cover the count.
#pragma once

#include <vector>

#include "core/2-exact/ModularArithmetic.h"
#include "core/2-exact/WorkerPool.h"

namespace exact {

// The largest primes below 2^(kWordBits - 1), from the largest down, as many as it takes for
// their product to exceed 2^bits; blocks of candidates on the pool's threads.
std::vector<Word> LargestWordPrimesCovering(double bits, WorkerPool& pool);

}  // namespace exact
