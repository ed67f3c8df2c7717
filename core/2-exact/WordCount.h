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

// M! S(N, M) for 2 <= M <= N whose count is below 2^64, or 2^kWordCountBits for the second.
std::uint64_t SingleWordCount(std::uint32_t n, std::uint32_t m);
WordPair WordPairCount(std::uint32_t n, std::uint32_t m);
std::string WordPairDecimal(WordPair x);

}  // namespace exact
