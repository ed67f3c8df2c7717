// Exact counts on GMP's low-level functions, in buffers of a fixed size: a count known to fit L
// limbs by the inclusion-exclusion sum modulo 2^(64 L), so that no term needs more; and the
// counts near M = N as M! times a short S(N, M).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace exact {

// The longest count, in limbs, that the sum modulo 2^(64 L) takes.
constexpr std::size_t kShortCountLimbs = 64;
// The largest N - M whose S(N, M) CountNearN takes from its closed form.
constexpr std::uint32_t kNearDistance = 17;

// M! S(N, M) for 3 <= M <= N and a count below 2^(64 limbs), limbs <= kShortCountLimbs.
std::string ShortCountByPowerSum(std::uint32_t n, std::uint32_t m, std::size_t limbs);
// 2^N - 2, the count onto two, for N of at most 64 kShortCountLimbs bits.
std::string ShortCountOntoTwo(std::uint32_t n);
// M! S(N, M) for M <= N <= M + kNearDistance, of any length.
std::string CountNearN(std::uint32_t n, std::uint32_t m);

}  // namespace exact
