// Whether this compiler's long double is the x87 80-bit format, which the hardware Extended
// uses and which only x86 processors have.
#pragma once

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && __LDBL_MANT_DIG__ == 64 && \
    __LDBL_MAX_EXP__ == 16384
#define SURIETTIVE_HAS_X87 1
#else
#define SURIETTIVE_HAS_X87 0
#endif
