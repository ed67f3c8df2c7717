// The checked Extended operations of the count: each is rounded once, and an overflow stops
// the count with EOverflow instead of producing an infinity.
#pragma once

#include "core/1-extended/Extended.h"
#include "core/1-extended/InlineOnWasm.h"

namespace checked {

// Raises EOverflow; on the x87 it first clears the floating-point status flags, so that the
// next count starts clean.
[[noreturn]] void RaiseOverflow();

// The operands of the count are always finite, so a result that is not can only be an
// overflow of the operation that produced it.
SURIETTIVE_INLINE_ON_WASM inline Extended Finite(Extended result) {
  if (Overflowed(result)) [[unlikely]] {
    RaiseOverflow();
  }
  return result;
}

SURIETTIVE_INLINE_ON_WASM inline Extended Multiply(Extended a, Extended b) { return Finite(a * b); }

SURIETTIVE_INLINE_ON_WASM inline Extended Divide(Extended a, Extended b) { return Finite(a / b); }

SURIETTIVE_INLINE_ON_WASM inline Extended Add(Extended a, Extended b) { return Finite(a + b); }

}  // namespace checked
