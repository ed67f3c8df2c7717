// The library's colours, fonts and cursors as Qt's; used inside the form library only.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"

QColor ToQColor(widgetset::Rgb color);
QFont ToQFont(const widgetset::Typeface& font);
// The application palette's colour for a system colour index.
widgetset::Rgb SystemColor(int index);
QCursor ToQCursor(TCursor cursor, const CursorPicture& picture);

// The height of a line of text in the font, whatever its characters: the character cell, ascent
// plus descent, internal leading included.
int TextCellHeight(const widgetset::Typeface& font);
