// The surjection count by inclusion-exclusion, in Extended arithmetic.
#pragma once

#include <cstdint>

#include "core/1-extended/Extended.h"

// x^n by repeated squaring; 1 when n <= 0. Raises EOverflow.
Extended Power(Extended x, std::int32_t n);

// C(m, k) by a running product; 1 when k <= 0. Raises EOverflow.
Extended Binomial(std::int32_t m, std::int32_t k);

// The number of surjections from a set of N elements onto a set of M elements,
// as the rounded inclusion-exclusion sum; +0 when M <= 0. Raises EOverflow.
Extended Surjections(std::int32_t N, std::int32_t M);
