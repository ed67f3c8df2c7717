// The exact count shared out among the page's workers (shell/web/ExactWorkers.js): the worker that
// the page asks for a count plans it, other workers count slices of its primes, and it joins them.
#pragma once

#include <cstdint>
#include <string>

#include "core/2-exact/ExactSurjections.h"

// The count's digits as SurjectionCountDigits gives them, for the request that the worker runs. A
// count large enough to share runs twice: first it hands its plan to the pool and gives no digits
// (the pool passes on nothing of that run from then on); once the pool has every residue, the
// worker runs the request again, and the residues are joined.
std::string CountDigitsOnWorkers(std::uint32_t n, std::uint32_t m,
                                 const exact::ProgressReport& progress);
