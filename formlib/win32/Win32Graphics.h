// The library's colours, fonts and cursors as GDI's and USER's. Used inside the Win32 widgetset
// only.
#pragma once

#include <windows.h>

#include "formlib/Graphics.h"

COLORREF ToColorRef(TColor color);

// A brush of the colour: the system's own for a system colour, else a new one (OwnsBrush tells
// which, for DeleteObject).
HBRUSH BrushOf(TColor color);
bool OwnsBrush(TColor color);

// A new font for the library's description; the caller deletes it.
HFONT CreateFontOf(const TFont& font);
int TextCellHeight(const TFont& font);

// The cursor to show, or null for the control class's own (the arrow, the I-beam over an edit).
HCURSOR CursorOf(TCursor cursor);
