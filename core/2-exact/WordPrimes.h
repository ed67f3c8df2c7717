// The primes that the exact count's residues are taken modulo: the largest ones that the modular
// arithmetic allows, so that as few as possible cover the count.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/2-exact/ModularArithmetic.h"
#include "core/2-exact/WorkerPool.h"

namespace exact {

// The largest primes below 2^(wordBits - 1) for a word of 64 or 32 bits, as their distances below
// it, each the next prime below the one before: where a short count takes its primes from.
std::span<const std::uint16_t> LargestPrimesBelowTop(int wordBits);

// The largest primes below 2^(kWordBits - 1), from the largest down, as many as it takes for
// their product to exceed 2^bits, each above `above` and above 2^(kWordBits - 2); blocks of
// candidates on the pool's threads. Throws std::length_error when the primes there do not cover
// 2^bits (only the 32-bit word's can run out, for a count of billions of bits).
std::vector<Word> LargestWordPrimesCovering(double bits, Word above, WorkerPool& pool);

}  // namespace exact
