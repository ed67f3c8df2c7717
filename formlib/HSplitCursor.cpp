// Draws crHSplit: two vertical black bars 15 pixels tall with one pixel between them, a black
// arrowhead pointing left on their left and one pointing right on their right, all outlined in
// white on a transparent ground.
#include "formlib/HSplitCursor.h"

namespace {

constexpr int kSide = kHSplitSide;
using Picture = std::array<std::array<Ink, kSide>, kSide>;

constexpr int kOutline = 1;

// The bars stand either side of the hot spot's column, centred on the arrow tips' row.
constexpr int kBarWidth = 2;
constexpr int kBarHeight = 15;
constexpr int kBarTop = kHSplitHotSpotY - kBarHeight / 2;
constexpr int kLeftBarLeft = kHSplitHotSpotX - kBarWidth;
constexpr int kRightBarLeft = kHSplitHotSpotX + 1;

// An arrowhead is a solid triangle: its tip is one pixel on the hot spot's row, and each column
// towards the bars is two pixels taller, up to the base, one outline away from its bar.
constexpr int kArrowLength = 5;
constexpr int kLeftArrowBase = kLeftBarLeft - kOutline - 1;
constexpr int kRightArrowBase = kRightBarLeft + kBarWidth + kOutline;
constexpr int kPointingLeft = -1;
constexpr int kPointingRight = 1;

void FillBar(Picture& picture, int left) {
  for (int y = kBarTop; y < kBarTop + kBarHeight; ++y) {
    for (int x = left; x < left + kBarWidth; ++x) picture[y][x] = Ink::Black;
  }
}

void FillArrowhead(Picture& picture, int base, int direction) {
  for (int step = 0; step < kArrowLength; ++step) {
    const int x = base + direction * step;
    const int halfHeight = kArrowLength - 1 - step;
    for (int y = kHSplitHotSpotY - halfHeight; y <= kHSplitHotSpotY + halfHeight; ++y) {
      picture[y][x] = Ink::Black;
    }
  }
}

bool TouchesBlack(const Picture& picture, int x, int y) {
  for (int ny = y - kOutline; ny <= y + kOutline; ++ny) {
    for (int nx = x - kOutline; nx <= x + kOutline; ++nx) {
      if (ny >= 0 && ny < kSide && nx >= 0 && nx < kSide && picture[ny][nx] == Ink::Black) {
        return true;
      }
    }
  }
  return false;
}

// Every clear pixel beside a black one, diagonals included, turns white.
void OutlineInWhite(Picture& picture) {
  const Picture black = picture;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (black[y][x] == Ink::Clear && TouchesBlack(black, x, y)) picture[y][x] = Ink::White;
    }
  }
}

}  // namespace

CursorPicture DrawHSplitPicture() {
  CursorPicture cursor{{}, kHSplitHotSpotX, kHSplitHotSpotY};
  Picture& picture = cursor.pixels;
  FillBar(picture, kLeftBarLeft);
  FillBar(picture, kRightBarLeft);
  FillArrowhead(picture, kLeftArrowBase, kPointingLeft);
  FillArrowhead(picture, kRightArrowBase, kPointingRight);
  OutlineInWhite(picture);
  return cursor;
}

const CursorPicture& PictureOf(TCursor cursor) {
  static const CursorPicture none{};
  if (cursor != TCursor::crHSplit) {
    return none;
  }
  static const CursorPicture split = DrawHSplitPicture();
  return split;
}
