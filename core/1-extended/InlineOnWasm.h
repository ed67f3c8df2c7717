// WebAssembly passes and returns an Extended through memory on the stack, never in registers,
// so that a call costs more than the operation it makes: the count's operations are put inline
// there whole, with this attribute. Other machines pass it in registers and choose themselves.
#pragma once

#if defined(__wasm__)
#define SURIETTIVE_INLINE_ON_WASM [[gnu::always_inline]]
#else
#define SURIETTIVE_INLINE_ON_WASM
#endif
