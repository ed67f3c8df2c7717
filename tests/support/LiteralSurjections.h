// The surjection count exactly as its algorithm reads, every binomial coefficient recomputed
// from j = 1: the reference that the count is checked and timed against.
#pragma once

#include <cstdint>

#include "core/1-extended/ExtendedArithmetic.h"
#include "core/2-counting/Surjections.h"

// The step of a pass that a literal count is at.
enum class CountStep { Binomial, Power, Term, Sum };

struct CountPosition {
  std::int32_t pass = 0;
  CountStep step = CountStep::Binomial;
};

// Keeps *position up to date, so that after an EOverflow it names the step that overflowed.
inline Extended LiteralSurjections(std::int32_t N, std::int32_t M,
                                   CountPosition* position = nullptr) {
  CountPosition unobserved;
  CountPosition& at = position != nullptr ? *position : unobserved;
  Extended sum;  // +0
  std::int8_t s = -1;
  if (M <= 0) {
    return Extended();
  }
  for (std::int32_t i = 0; i <= M - 1; ++i) {
    at.pass = i;
    s = static_cast<std::int8_t>(-s);
    at.step = CountStep::Binomial;
    const Extended c = Binomial(M, i);
    at.step = CountStep::Power;
    const Extended p = Power(Extended(M - i), N);
    at.step = CountStep::Term;
    const Extended t = checked::Multiply(checked::Multiply(Extended(s), c), p);
    at.step = CountStep::Sum;
    sum = checked::Add(t, sum);
  }
  return sum;
}
