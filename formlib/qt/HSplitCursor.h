// The library's horizontal-split cursor crHSplit as a Qt cursor. Used inside the Qt widgetset
// and its tests only.
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>

#include "formlib/HSplitCursor.h"

inline constexpr QPoint kHSplitHotSpot{kHSplitHotSpotX, kHSplitHotSpotY};

// The 32 x 32 picture: opaque black and white pixels, the rest fully transparent.
QImage HSplitCursorImage();

// The cursor made from that picture as a two-colour bitmap and its mask.
QCursor HSplitCursor();
