// Power, Binomial and Surjections evaluated operation by operation on the MPFR model of
// Extended; an overflow is reported with the operation where it struck.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "tests/reference/Real.h"

namespace reference {

enum class Operation {
  BinomialProduct,       // p = result * (m - j + 1)
  BinomialQuotient,      // result = p / j
  PowerProduct,          // result = result * x
  PowerSquare,           // x = x * x
  SignTimesCoefficient,  // s * c
  TermProduct,           // t = (s * c) * p
  SumAddition,           // sum = t + sum
};

// Where a count stopped: the pass i of Surjections, the operation, and for Binomial its
// step j, for Power the pass of its loop (from 1).
struct OverflowSite {
  std::int32_t pass = 0;
  Operation operation = Operation::SumAddition;
  std::int64_t step = 0;

  bool operator==(const OverflowSite&) const = default;
};

std::string Describe(const OverflowSite& site);

template <class Value>
using Checked = std::variant<Value, OverflowSite>;

Checked<Real> Power(Real x, std::int32_t n);
Checked<Real> Binomial(std::int32_t m, std::int32_t k);

// Binomial(M, i) is the running product after i steps, the same operations on the same values
// in every pass. Literal recomputes it from j = 1 in every pass; RunningProduct carries it from
// pass to pass, for the counts whose M is too large to evaluate literally within a test run.
enum class BinomialEvaluation { Literal, RunningProduct };

// Literal where the passes are few enough to recompute quickly, the running product beyond.
BinomialEvaluation LiteralWhereCheap(std::int32_t M);

Checked<Real> Surjections(std::int32_t N, std::int32_t M,
                          BinomialEvaluation binomial = BinomialEvaluation::Literal);

}  // namespace reference
