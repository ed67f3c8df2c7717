// The exact counts that take microseconds: those of up to about a thousand digits, and, where
// the build has GMP, those near M = N, whose S(N, M) is short. Each by the fastest of a few
// ways, in word-sized or fixed-size arithmetic, without the general count's tables.
#pragma once

#include <cstdint>
#include <string>

namespace exact {

// Whether QuickCountDigits serves (N, M), for 2 <= M <= N.
bool HasQuickCount(std::uint32_t n, std::uint32_t m);
// The count in plain decimal digits, for (N, M) that HasQuickCount accepts.
std::string QuickCountDigits(std::uint32_t n, std::uint32_t m);

}  // namespace exact
