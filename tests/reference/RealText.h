// Reading and writing Real values in tests: exact decimal literals and readable failures.
#pragma once

#include <string>

#include "tests/reference/Real.h"
#include "tests/reference/ReferenceSurjections.h"

namespace reference {

// The value of a decimal literal that a 64-bit significand holds exactly; throws otherwise.
Real Exactly(const std::string& decimal);

// The Extended value nearest to a decimal literal such as "999999999999999.4995" or "1e4000".
Extended Nearest(const std::string& decimal);

bool SameValue(const Real& a, const Real& b);

// A value to the given number of significant digits, as %.*e prints it.
std::string SignificantText(const Real& value, int digits);

// Every digit of a value, or where its count overflowed.
std::string Show(const Real& value);
std::string Show(const Checked<Real>& outcome);

}  // namespace reference
