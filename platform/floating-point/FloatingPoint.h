// The floating-point setting that every count runs under.
#pragma once

// x87 control word: 64-bit precision, rounding to nearest, every exception masked. The
// overflow, invalid-operation and division-by-zero traps stay masked because the count detects
// overflow at each operation itself, and a trap inside Qt's or the C library's code would end
// the program.
inline constexpr unsigned short kStartupControlWord = 0x133F;

// Clears the floating-point unit (flags, register stack) and loads kStartupControlWord. Without
// an x87 there is nothing to set: the software Extended rounds by itself.
void LoadStartupControlWord();
