// The library's horizontal-split cursor crHSplit as a picture: two thin bars between two
// arrowheads, for the widgetsets to turn into their own cursors.
#pragma once

#include "formlib/Graphics.h"

inline constexpr int kHSplitSide = CursorPicture::kSide;
// Between the bars, on the row of the arrow tips.
inline constexpr int kHSplitHotSpotX = 16;
inline constexpr int kHSplitHotSpotY = 14;

// Two vertical black bars 15 pixels tall with one pixel between them, a black arrowhead pointing
// left on their left and one pointing right on their right, all outlined in white.
CursorPicture DrawHSplitPicture();

// The picture that a control with that cursor hands its widgetset: crHSplit's, drawn once; an
// empty one for the cursors that every toolkit has.
const CursorPicture& PictureOf(TCursor cursor);
