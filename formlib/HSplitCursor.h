// The library's horizontal-split cursor crHSplit as a picture: two thin bars between two
// arrowheads, for the widgetsets to turn into their own cursors.
#pragma once

#include <array>

enum class Ink { Clear, Black, White };

inline constexpr int kHSplitSide = 32;
// Between the bars, on the row of the arrow tips.
inline constexpr int kHSplitHotSpotX = 16;
inline constexpr int kHSplitHotSpotY = 14;

// [y][x]: opaque black and white pixels, the rest transparent.
using HSplitPicture = std::array<std::array<Ink, kHSplitSide>, kHSplitSide>;

// Two vertical black bars 15 pixels tall with one pixel between them, a black arrowhead pointing
// left on their left and one pointing right on their right, all outlined in white.
HSplitPicture DrawHSplitPicture();
