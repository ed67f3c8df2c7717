// The sunken three-dimensional border of an edit field, as the classic desktop draws it. Used
// inside the form library only.
#pragma once

class QPainter;
class QPalette;
class QRect;

// The border's width on each side, in pixels.
inline constexpr int kSunkenBorderWidth = 2;

// Draws the two-pixel sunken border along the inside of bounds, with square corners: the outer
// ring dark at the top and left, light at the bottom and right; the inner ring the palette's
// shadow at the top and left, midlight at the bottom and right. The bottom and right lines run
// the full length, so the bottom-left and top-right corners take their colours.
void DrawSunkenBorder(QPainter& painter, const QRect& bounds, const QPalette& palette);
