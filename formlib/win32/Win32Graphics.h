// The library's colours, fonts and cursors as GDI's and USER's. Used inside the Win32 widgetset
// only.
#pragma once

#include <windows.h>

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"

COLORREF ToColorRef(widgetset::Rgb color);
// The system's colour of that index (COLOR_*).
widgetset::Rgb SystemColor(int index);
// The face of windows and buttons, the colour of a control or client area until it is given one.
widgetset::Rgb FaceColor();

// A new font for the library's description; the caller deletes it.
HFONT CreateFontOf(const widgetset::Typeface& font);
int TextCellHeight(const widgetset::Typeface& font);

// The cursor to show, or null for the control class's own (the arrow, the I-beam over an edit).
HCURSOR CursorOf(TCursor cursor, const CursorPicture& picture);
