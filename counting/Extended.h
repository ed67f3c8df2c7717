// Extended: the 80-bit x87 format in which every count is computed.
#pragma once

#include <limits>

using Extended = long double;

static_assert(std::numeric_limits<Extended>::is_iec559 &&
                  std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "Extended needs the x87 80-bit format (64-bit significand, 15-bit exponent); "
              "this compiler's long double is not that format. Build on x86-64 with GCC or Clang.");
