// The library's horizontal-split cursor crHSplit, drawn in code: two thin bars between two
// arrowheads, for controls that ask for it.
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>

// Between the bars, on the row of the arrow tips.
inline constexpr QPoint kHSplitHotSpot{16, 14};

// The 32 x 32 picture: opaque black and white pixels, the rest fully transparent.
QImage HSplitCursorImage();

// The cursor made from that picture as a two-colour bitmap and its mask.
QCursor HSplitCursor();
