// Power, Binomial and the surjection count, every operation through the checked arithmetic.
#include "core/2-counting/Surjections.h"

#include "core/1-extended/ExtendedArithmetic.h"
#include "core/1-extended/InlineOnWasm.h"

namespace {

// Power itself. Declared inline so that it stays inside the count's loop, where the x87 keeps the
// running sum and coefficient in its registers instead of storing them around a call.
inline Extended RaisedTo(Extended x, std::int32_t n) {
  Extended result(1);
  if (n <= 0) {
    return Extended(1);
  }
  do {
    if (n % 2 != 0) {
      result = checked::Multiply(result, x);
    }
    n /= 2;
    // Also squares after the highest bit of n: that square is never used, but it can overflow.
    x = checked::Multiply(x, x);
  } while (n > 0);
  return result;
}

}  // namespace

Extended Power(Extended x, std::int32_t n) { return RaisedTo(x, n); }

namespace {

// Step j of the running product of Binomial(m, k): from C(m, j - 1) to C(m, j).
SURIETTIVE_INLINE_ON_WASM Extended BinomialStep(Extended previous, std::int64_t m, std::int64_t j) {
  const Extended product = checked::Multiply(previous, Extended(m - j + 1));
  return checked::Divide(product, Extended(j));
}

}  // namespace

Extended Binomial(std::int32_t m, std::int32_t k) {
  Extended result(1);
  for (std::int64_t j = 1; j <= k; ++j) {
    result = BinomialStep(result, m, j);
  }
  return result;
}

// Pass i needs Binomial(M, i), which is the running product of pass i - 1 taken one step
// further: the count keeps it instead of recomputing it from j = 1, with the same operations on
// the same values, so the same bits and the same first overflow.
Extended Surjections(std::int32_t N, std::int32_t M) {
  Extended sum;  // +0
  std::int8_t s = -1;
  if (M <= 0) {
    return Extended();
  }
  Extended binomial(1);
  for (std::int32_t i = 0; i <= M - 1; ++i) {
    s = static_cast<std::int8_t>(-s);
    if (i > 0) {
      binomial = BinomialStep(binomial, M, i);
    }
    const Extended power = RaisedTo(Extended(M - i), N);
    const Extended term = checked::Multiply(checked::Multiply(Extended(s), binomial), power);
    sum = checked::Add(term, sum);
  }
  return sum;
}
