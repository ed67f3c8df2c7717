// The library's colours, fonts and cursors as CSS values.
#include "formlib/web/WebGraphics.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "formlib/HSplitCursor.h"
#include "formlib/web/Dom.h"

namespace {

constexpr int kColorWindowText = 8;

// The desktop's light grey face of windows and buttons (Qt's Fusion scheme, as the Linux program
// shows it) and its black text: the page follows no colour scheme of the visitor's.
constexpr widgetset::Rgb kFaceColor{0xef, 0xef, 0xef};
constexpr widgetset::Rgb kTextColor{0x00, 0x00, 0x00};

std::string HSplitCursorValue() {
  const HSplitPicture picture = DrawHSplitPicture();
  std::string pixels;
  for (const auto& row : picture) {
    for (const Ink ink : row) {
      pixels += ink == Ink::Black ? 'B' : ink == Ink::White ? 'W' : '.';
    }
  }
  const std::unique_ptr<char, decltype(&std::free)> value(
      formlib_picture_cursor(pixels.c_str(), kHSplitSide, kHSplitHotSpotX, kHSplitHotSpotY,
                             "col-resize"),
      &std::free);
  return value.get();
}

}  // namespace

widgetset::Rgb SystemColor(int index) {
  return index == kColorWindowText ? kTextColor : kFaceColor;
}

std::string CssColor(widgetset::Rgb color) {
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", static_cast<unsigned>(color.Red),
                static_cast<unsigned>(color.Green), static_cast<unsigned>(color.Blue));
  return css;
}

std::string CssFont(const widgetset::Typeface& font) {
  // CSS's font size is the character height without internal leading.
  return std::string(font.Bold ? "bold " : "") + std::to_string(font.PixelHeight) + "px \"" +
         font.Name + "\", sans-serif";
}

std::string CssCursor(TCursor cursor) {
  switch (cursor) {
    case TCursor::crHelp:
      return "help";
    case TCursor::crHSplit: {
      static const std::string value = HSplitCursorValue();
      return value;
    }
    case TCursor::crDefault:
      break;
  }
  // The element's own: the arrow, the text cursor over an edit field.
  return "";
}
