// The exact count as the inclusion-exclusion sum itself, on big numbers: the faster way when M is
// small beside N, where the powers are few and long.
#pragma once

#include <cstdint>

#include "core/2-exact/BigInteger.h"
#include "core/2-exact/WorkerPool.h"

namespace exact {

// M! · S(N, M) for 1 <= M <= N, the powers and the products of a sum on the pool's threads;
// progress hears of each hundredth of the work.
BigInteger SurjectionsByPowerSum(std::uint32_t n, std::uint32_t m, WorkerPool& pool,
                                 ProgressShare& progress);

}  // namespace exact
