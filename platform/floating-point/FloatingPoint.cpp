// The floating-point setting that every count runs under.
#include "platform/floating-point/FloatingPoint.h"

#include "core/1-extended/X87.h"

void LoadStartupControlWord() {
#if SURIETTIVE_HAS_X87
  const unsigned short word = kStartupControlWord;
  asm volatile(
      "fninit\n\t"
      "fldcw %0"
      :
      : "m"(word));
#endif
}
