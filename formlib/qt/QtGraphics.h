// The library's colours, fonts and cursors as Qt's; used inside the form library only.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>

#include "formlib/Graphics.h"

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
QCursor ToQCursor(TCursor cursor);

// The height of a line of text in the font, whatever its characters: the character cell, ascent
// plus descent, internal leading included.
int TextCellHeight(const TFont& font);
