// Exact counts that fit one or two machine words, computed modulo 2^64 or 2^128: as the count
// is below that, its residue is the count itself, whatever the terms' own sizes.
#pragma once

#include <cstdint>
#include <string>

namespace exact {

// Every compiler of ours has a 128-bit integer (GCC, and Clang for WebAssembly too), in software
// where the machine has none.
__extension__ typedef unsigned __int128 WordPair;
constexpr int kWordCountBits = 128;

// Whether M^N, above the count, is at most 2^bits.
bool PowerFits(std::uint32_t n, std::uint32_t m, int bits);

// M! S(N, M) in decimal digits, for 2 <= M <= N and PowerFits(N, M, kWordCountBits).
std::string WordCountDigits(std::uint32_t n, std::uint32_t m);

}  // namespace exact
