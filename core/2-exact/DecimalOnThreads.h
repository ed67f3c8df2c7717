// The count's decimal digits written on the pool's threads: the number split by powers of ten
// into pieces, each written on its own.
#pragma once

#include <string>

#include "core/2-exact/BigInteger.h"
#include "core/2-exact/WorkerPool.h"

namespace exact {

// x >= 0 in plain decimal digits, the same as ToDecimal(x).
std::string ToDecimal(const BigInteger& x, WorkerPool& pool);

}  // namespace exact
