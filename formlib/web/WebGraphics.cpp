// The library's colours, fonts and cursors as CSS values.
#include "formlib/web/WebGraphics.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "formlib/HSplitCursor.h"
#include "formlib/web/Dom.h"

namespace {

constexpr TColor kSystemColorFlag = 0x80000000;
constexpr TColor kColorWindowText = 8;

// The desktop's light grey face of windows and buttons (Qt's Fusion scheme, as the Linux program
// shows it) and its black text: the page follows no colour scheme of the visitor's.
constexpr char kFaceColor[] = "#efefef";
constexpr char kTextColor[] = "#000000";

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

std::string CssColor(TColor color) {
  if ((color & kSystemColorFlag) != 0) {
    return (color & 0xFF) == kColorWindowText ? kTextColor : kFaceColor;
  }
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF,
                (color >> 16) & 0xFF);
  return css;
}

std::string CssFont(const TFont& font) {
  // A stored negative height is the character height without internal leading, which is what
  // CSS's font size is; no font of the program stores a positive one (the cell height).
  const int pixels = font.Height < 0 ? -font.Height : font.Height;
  return std::string(font.Bold ? "bold " : "") + std::to_string(pixels) + "px \"" + font.Name +
         "\", sans-serif";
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
