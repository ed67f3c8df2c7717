// The library's colours, fonts and cursors as CSS values.
#pragma once

#include <string>

#include "formlib/Graphics.h"

std::string CssColor(TColor color);
std::string CssFont(const TFont& font);
std::string CssCursor(TCursor cursor);
