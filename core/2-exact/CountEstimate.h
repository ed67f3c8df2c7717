// The time and memory of an exact count, reckoned from its size before it starts, for a machine
// described by its word, its big numbers and its threads: the formulas apart from this build's
// machine, so that each can be checked for every target.
#pragma once

#include <cstdint>

#include "core/2-exact/ExactSurjections.h"

namespace exact {

struct CountMachine {
  int wordBits = kWordBits;  // of the residues' arithmetic
  bool gmp = true;           // GMP's big numbers, or cpp_int's (then wine's with 64-bit words,
                             // node's with 32-bit ones)
  unsigned threads = 1;      // at least 1
};
// This build's machine on that many threads.
CountMachine ThisMachine(unsigned threads);

// Whether a count asked for every core takes the caller's thread alone: when one thread natively
// is reckoned to take less than a hundredth of a second, for several would take longer to start
// than they save. One rule for every target, so that its memory is reckoned alike.
bool ShortCount(std::uint32_t n, std::uint32_t m);

// Whether the power sum is the count's method rather than the residues (for 2 <= M < N).
bool PowerSumIsFaster(std::uint32_t n, std::uint32_t m);

// On one thread for a short count (ShortCount), as it is then made.
CountSize EstimateCount(std::uint32_t n, std::uint32_t m, const CountMachine& machine);
// The seconds that writing the digits of a count of this many bits takes on the machine.
double SecondsForDecimal(double bits, const CountMachine& machine);

}  // namespace exact
