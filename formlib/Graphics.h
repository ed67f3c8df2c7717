// Colours, fonts, cursors and rectangles in the form library's own terms.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// A colour as the library stores it: 0x00BBGGRR, or a system colour (high bit set, low byte
// the system colour's index) that follows the desktop's colour scheme.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;

// A rectangle in pixels: a control's in its form's client area, a form's on the screen.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  friend bool operator==(const TRect&, const TRect&) = default;
};

// A point in pixels: a scroll position in a form's client area.
struct TPoint {
  int X = 0;
  int Y = 0;

  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A size in pixels: the visible part of a form's client area.
struct TSize {
  int Width = 0;
  int Height = 0;

  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TFont {
  std::string Name;
  // Negative: the character height in pixels without internal leading, as the library
  // stores it (-19 is 14 points at 96 pixels per inch).
  int Height = -11;
  TColor Color = clWindowText;
  bool Bold = false;
};

enum class TCursor {
  crDefault,  // the arrow, or what the control shows by itself (the text cursor over an edit)
  crHelp,     // the arrow with a question mark
  crHSplit,   // the horizontal-split cursor
};

// A cursor's picture as the library draws it, for a widgetset that has no such cursor of its own
// to turn into one: [y][x] opaque black and white pixels, the rest transparent.
enum class Ink { Clear, Black, White };

struct CursorPicture {
  static constexpr int kSide = 32;
  std::array<std::array<Ink, kSide>, kSide> pixels{};
  int hotSpotX = 0;
  int hotSpotY = 0;
};
