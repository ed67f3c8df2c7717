// The inclusion-exclusion count, one MPFR operation for each Extended operation of the rules.
#include "tests/reference/ReferenceSurjections.h"

namespace reference {

namespace {

// Evaluates the sum of (-1)^i * Binomial(M, i) * (M - i)^N over i = 0 to M - 1, checking each
// arithmetic step for overflow. Surjections takes a pass's coefficient from PassCoefficients and
// its power from Power, then multiplies and adds in a fixed order, which decides both the rounding
// and which overflow is met first. The first failed operation ends the count: Power and Binomial
// report it with pass 0, and Surjections puts in the real pass.
const char* NameOf(Operation operation) {
  switch (operation) {
    case Operation::BinomialProduct:
      return "Binomial product";
    case Operation::BinomialQuotient:
      return "Binomial quotient";
    case Operation::PowerProduct:
      return "Power product result*x";
    case Operation::PowerSquare:
      return "Power squaring x*x";
    case Operation::SignTimesCoefficient:
      return "term s*c";
    case Operation::TermProduct:
      return "term product (s*c)*p";
    case Operation::SumAddition:
      return "sum addition";
  }
  return "?";
}

// One step j of the running product of Binomial(m, k).
bool BinomialStep(Real& result, std::int64_t m, std::int64_t j, OverflowSite& site) {
  // Multiplying before dividing keeps the quotient whole as long as the product is exact: for m =
  // 5 the steps give 5/1 = 5, 20/2 = 10, 30/3 = 10.
  Real product;
  if (!Multiply(product, result, m - j + 1)) {
    site = {0, Operation::BinomialProduct, j};
    return false;
  }
  if (!Divide(result, product, j)) {
    site = {0, Operation::BinomialQuotient, j};
    return false;
  }
  return true;
}

// The coefficients of one count's passes, i = 0, 1, 2, ... in turn.
class PassCoefficients {
 public:
  PassCoefficients(std::int32_t M, BinomialEvaluation evaluation)
      : M_(M), evaluation_(evaluation) {}

  // For RunningProduct, i must start at 0 and rise by one per call, because a call adds just step
  // i to running_: M = 5 yields 1, 5, 10, 10, 5.
  Checked<Real> For(std::int32_t i) {
    if (evaluation_ == BinomialEvaluation::Literal) return Binomial(M_, i);
    OverflowSite site;
    if (i > 0 && !BinomialStep(running_, M_, i, site)) return site;
    return running_;
  }

 private:
  std::int32_t M_;
  BinomialEvaluation evaluation_;
  Real running_{1};
};

}  // namespace

std::string Describe(const OverflowSite& site) {
  std::string text = "pass " + std::to_string(site.pass) + ", " + NameOf(site.operation);
  if (site.step != 0) text += " at step " + std::to_string(site.step);
  return text;
}

// Takes the bits of n from the lowest up. For x = 3 and n = 5 the result goes 3, 3, 243 while x
// goes 9, 81, 6561.
Checked<Real> Power(Real x, std::int32_t n) {
  Real result(1);
  if (n <= 0) return result;
  std::int64_t pass = 0;
  do {
    ++pass;
    if (n % 2 == 1 && !Multiply(result, result, x)) {
      return OverflowSite{0, Operation::PowerProduct, pass};
    }
    n /= 2;
    // Also on the pass that consumes the highest bit: this square is formed and never used.
    if (!Multiply(x, x, x)) return OverflowSite{0, Operation::PowerSquare, pass};
  } while (n > 0);
  return result;
}

Checked<Real> Binomial(std::int32_t m, std::int32_t k) {
  Real result(1);
  OverflowSite site;
  // j is 64 bits wide so that ++j past k = 2147483647 cannot overflow. A k of 0 or less runs no
  // step and gives 1.
  for (std::int64_t j = 1; j <= k; ++j) {
    if (!BinomialStep(result, m, j, site)) return site;
  }
  return result;
}

BinomialEvaluation LiteralWhereCheap(std::int32_t M) {
  // M(M - 1)/2 multiply-divide pairs: about eleven thousand at M = 150.
  return M <= 150 ? BinomialEvaluation::Literal : BinomialEvaluation::RunningProduct;
}

Checked<Real> Surjections(std::int32_t N, std::int32_t M, BinomialEvaluation binomial) {
  Real sum;
  std::int64_t s = -1;
  if (M <= 0) return sum;
  PassCoefficients coefficients(M, binomial);
  const auto stopAt = [](std::int32_t i, OverflowSite site) {
    site.pass = i;
    return site;
  };
  Real signedCoefficient;
  Real term;
  for (std::int32_t i = 0; i < M; ++i) {
    s = -s;
    Checked<Real> c = coefficients.For(i);
    if (auto* site = std::get_if<OverflowSite>(&c)) return stopAt(i, *site);
    Checked<Real> p = Power(Real(std::int64_t{M} - i), N);
    if (auto* site = std::get_if<OverflowSite>(&p)) return stopAt(i, *site);
    if (!Multiply(signedCoefficient, std::get<Real>(c), s)) {
      return stopAt(i, {0, Operation::SignTimesCoefficient, 0});
    }
    if (!Multiply(term, signedCoefficient, std::get<Real>(p))) {
      return stopAt(i, {0, Operation::TermProduct, 0});
    }
    if (!Add(sum, term, sum)) return stopAt(i, {0, Operation::SumAddition, 0});
  }
  return sum;
}

}  // namespace reference
