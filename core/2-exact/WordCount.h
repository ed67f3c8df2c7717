// Exact counts that fit one or two machine words, computed modulo 2^64 or 2^128: as the count
// is below that, its residue is the count itself, whatever the terms' own sizes.
#pragma once

#include <cstdint>
#include <string>

namespace exact {

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 WordPair;
constexpr int kWordCountBits = 128;
#else
using WordPair = std::uint64_t;
constexpr int kWordCountBits = 64;
#endif

// Whether M^N, above the count, is at most 2^bits.
bool PowerFits(std::uint32_t n, std::uint32_t m, int bits);

// M! S(N, M) in decimal digits, for 2 <= M <= N and PowerFits(N, M, kWordCountBits).
std::string WordCountDigits(std::uint32_t n, std::uint32_t m);

}  // namespace exact
