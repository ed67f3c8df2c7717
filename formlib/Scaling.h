// Scaling the stored window to the screen: the MulDiv rounding rule and the three things the
// form scales with it (its own font, each control's rectangle, each control's font).
#pragma once

#include <cstdint>

#include "formlib/Graphics.h"

// The screen for which the stored positions, sizes and font heights hold.
inline constexpr std::int32_t kDesignPixelsPerInch = 96;
// The height of the text "0" in the window's font on that screen.
inline constexpr std::int32_t kDesignTextHeight = 13;

// number * numerator / denominator with a 64-bit product, rounded to the nearest integer, halves
// away from zero. Like the Windows routine of the same name it returns -1 when the denominator
// is 0 or the result does not fit in 32 bits, so no input can trap.
std::int32_t MulDivRounded(std::int32_t number, std::int32_t numerator, std::int32_t denominator);

// The window's font height once it is read on a screen of pixelsPerInch: unchanged on the design
// screen and when it equals the library's default 8-point height there; otherwise scaled from
// the design screen.
std::int32_t FormFontHeightOnScreen(std::int32_t storedHeight, std::int32_t pixelsPerInch);

// A control's rectangle in the window's client area scaled by textHeight / 13, right and bottom
// edges scaled like left and top; unchanged when textHeight is 13.
TRect ScaledBounds(const TRect& bounds, std::int32_t textHeight);

// A control's font height scaled by textHeight / 13 through its size in points on a screen of
// pixelsPerInch; unchanged when textHeight is 13.
std::int32_t ScaledFontHeight(std::int32_t fontHeight, std::int32_t textHeight,
                              std::int32_t pixelsPerInch);
