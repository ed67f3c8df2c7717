// The library's horizontal-split cursor crHSplit as a Qt cursor, from the picture that the form
// library hands over. Used inside the Qt widgetset and its tests only.
#pragma once

#include <QCursor>
#include <QImage>

#include "formlib/Graphics.h"

// The 32 x 32 picture: opaque black and white pixels, the rest fully transparent.
QImage HSplitCursorImage(const CursorPicture& picture);

// The cursor made from that picture as a two-colour bitmap and its mask.
QCursor HSplitCursor(const CursorPicture& picture);
