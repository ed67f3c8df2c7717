// The library's colours, fonts and cursors as CSS values.
#pragma once

#include <string>

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"

std::string CssColor(widgetset::Rgb color);
std::string CssFont(const widgetset::Typeface& font);
// The page's own stand-ins for the desktop's system colours.
widgetset::Rgb SystemColor(int index);
std::string CssCursor(TCursor cursor, const CursorPicture& picture);
