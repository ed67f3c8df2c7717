// Extended: the 80-bit format in which every count is computed. Where long double is the x87
// format, the processor computes it; elsewhere, or when the build asks for it with
// SURIETTIVE_SOFT_EXTENDED, our own software does, with the same bits. This is the one place
// that chooses; nothing else in the program knows which one it runs on.
#pragma once

#include "core/1-extended/X87.h"

#if SURIETTIVE_HAS_X87 && !defined(SURIETTIVE_SOFT_EXTENDED)
#include "core/1-extended/X87Extended.h"
using Extended = X87Extended;
#define SURIETTIVE_EXTENDED_IS_X87 1
#else
#include "core/1-extended/SoftExtended.h"
using Extended = SoftExtended;
#define SURIETTIVE_EXTENDED_IS_X87 0
#endif
