// The library's colours and fonts as a widgetset draws them: system colours looked up on the
// desktop, the stored negative font height made a pixel height. Used inside the form library only.
#pragma once

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"

widgetset::Rgb Resolved(TColor color, const widgetset::WidgetsetApplication& desktop);
widgetset::Typeface Resolved(const TFont& font);
