// The floating-point setting that every count runs under.
#include "shell/FloatingPoint.h"

void LoadStartupControlWord() {
  const unsigned short word = kStartupControlWord;
  asm volatile(
      "fninit\n\t"
      "fldcw %0"
      :
      : "m"(word));
}
