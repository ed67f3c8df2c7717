// The exact count's whole numbers of any size: GMP where the build has it, Boost's own cpp_int
// elsewhere (Windows, WebAssembly), behind one type. CMake chooses, by defining
// EXACT_BIG_INTEGER_GMP or not.
#pragma once

#include <cstdint>
#include <string>

#ifdef EXACT_BIG_INTEGER_GMP
#include <boost/multiprecision/gmp.hpp>
#else
#include <boost/multiprecision/cpp_int.hpp>
#endif

namespace exact {

#ifdef EXACT_BIG_INTEGER_GMP
using BigInteger = boost::multiprecision::mpz_int;
#else
using BigInteger = boost::multiprecision::cpp_int;
#endif

BigInteger Factorial(std::uint32_t m);
// x >= 0 in plain decimal digits.
std::string ToDecimal(const BigInteger& x);
// About how long the library takes, on one core of this machine, to put a count of this many
// bits together from its residues, multiply it by M! and write its digits.
double SecondsForBigWork(double bits);

}  // namespace exact
