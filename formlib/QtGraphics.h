// The library's colours, fonts and cursors as Qt's; used inside the form library only.
#pragma once

#include <QColor>
#include <QFont>
#include <Qt>

#include "formlib/Graphics.h"

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
Qt::CursorShape ToQtCursorShape(TCursor cursor);
