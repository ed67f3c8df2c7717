// The library's colours, fonts and cursors as CSS values.
#include "formlib/web/WebGraphics.h"

#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>

namespace {

constexpr int kColorWindowText = 8;

// The desktop's light grey face of windows and buttons (Qt's Fusion scheme, as the Linux program
// shows it) and its black text: the page follows no colour scheme of the visitor's.
constexpr widgetset::Rgb kFaceColor{0xef, 0xef, 0xef};
constexpr widgetset::Rgb kTextColor{0x00, 0x00, 0x00};

// Appends the number in decimal. Nothing here goes through printf: run for each of the picture's
// runs, its large formatter grew hot at the start, and the browser spent some 50 ms optimising it
// beside the starting page.
void AppendNumber(std::size_t number, std::string& text) {
  char digits[20];
  text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

// Appends each row's runs of the ink as rectangles of an SVG path.
void AppendRuns(const CursorPicture& cursor, Ink ink, std::string& path) {
  const auto& picture = cursor.pixels;
  for (std::size_t y = 0; y < picture.size(); ++y) {
    const auto& row = picture[y];
    for (std::size_t x = 0; x < row.size();) {
      std::size_t end = x + 1;
      while (end < row.size() && row[end] == row[x]) {
        ++end;
      }
      if (row[x] == ink) {
        // "M<x> <y>h<width>v1h-<width>z"
        path += 'M';
        AppendNumber(x, path);
        path += ' ';
        AppendNumber(y, path);
        path += 'h';
        AppendNumber(end - x, path);
        path += "v1h-";
        AppendNumber(end - x, path);
        path += 'z';
      }
      x = end;
    }
  }
}

// The picture as an SVG image drawn without smoothing, so that every pixel stays whole at any
// scale: a page shows it with no canvas to set up.
std::string PictureCursorValue(const CursorPicture& picture) {
  std::string black;
  AppendRuns(picture, Ink::Black, black);
  std::string white;
  AppendRuns(picture, Ink::White, white);
  const std::string side = std::to_string(CursorPicture::kSide);
  // The characters that a data URL inside url("...") may not hold as they are: < > #.
  return "url(\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='" + side +
         "' height='" + side + "' shape-rendering='crispEdges'%3E%3Cpath fill='%23000' d='" +
         black + "'/%3E%3Cpath fill='%23fff' d='" + white + "'/%3E%3C/svg%3E\") " +
         std::to_string(picture.hotSpotX) + " " + std::to_string(picture.hotSpotY) + ", col-resize";
}

}  // namespace

widgetset::Rgb SystemColor(int index) {
  return index == kColorWindowText ? kTextColor : kFaceColor;
}

std::string CssColor(widgetset::Rgb color) {
  constexpr char kHexDigits[] = "0123456789abcdef";
  std::string css = "#";
  for (const unsigned channel : {color.Red, color.Green, color.Blue}) {
    css += kHexDigits[channel >> 4];
    css += kHexDigits[channel & 0xfU];
  }
  return css;
}

std::string CssFont(const widgetset::Typeface& font) {
  // CSS's font size is the character height without internal leading.
  return std::string(font.Bold ? "bold " : "") + std::to_string(font.PixelHeight) + "px \"" +
         font.Name + "\", sans-serif";
}

std::string CssCursor(TCursor cursor, const CursorPicture& picture) {
  switch (cursor) {
    case TCursor::crHelp:
      return "help";
    case TCursor::crHSplit: {
      static const std::string value = PictureCursorValue(picture);
      return value;
    }
    case TCursor::crDefault:
      break;
  }
  // The element's own: the arrow, the text cursor over an edit field.
  return "";
}
