// Draws crHSplit: two vertical black bars 15 pixels tall with one pixel between them, a black
// arrowhead pointing left on their left and one pointing right on their right, all outlined in
// white on a transparent ground.
#include "formlib/HSplitCursor.h"

#include <QBitmap>
#include <array>
#include <cstddef>

namespace {

enum class Ink { Clear, Black, White };

constexpr int kSide = 32;
using Picture = std::array<std::array<Ink, kSide>, kSide>;  // [y][x]

constexpr int kOutline = 1;

// The bars stand either side of the hot spot's column, centred on the arrow tips' row.
constexpr int kBarWidth = 2;
constexpr int kBarHeight = 15;
constexpr int kBarTop = kHSplitHotSpot.y() - kBarHeight / 2;
constexpr int kLeftBarLeft = kHSplitHotSpot.x() - kBarWidth;
constexpr int kRightBarLeft = kHSplitHotSpot.x() + 1;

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
    for (int y = kHSplitHotSpot.y() - halfHeight; y <= kHSplitHotSpot.y() + halfHeight; ++y) {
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

Picture DrawPicture() {
  Picture picture{};
  FillBar(picture, kLeftBarLeft);
  FillBar(picture, kRightBarLeft);
  FillArrowhead(picture, kLeftArrowBase, kPointingLeft);
  FillArrowhead(picture, kRightArrowBase, kPointingRight);
  OutlineInWhite(picture);
  return picture;
}

// One bit per pixel, rows of whole bytes, lowest bit leftmost.
constexpr int kBytesPerRow = kSide / 8;
using Bits = std::array<uchar, kBytesPerRow * kSide>;

void SetBit(Bits& bits, int x, int y) {
  bits[static_cast<std::size_t>(y * kBytesPerRow + x / 8)] |= static_cast<uchar>(1U << (x % 8));
}

QBitmap BitmapFrom(const Bits& bits) {
  return QBitmap::fromData(QSize(kSide, kSide), bits.data(), QImage::Format_MonoLSB);
}

}  // namespace

QImage HSplitCursorImage() {
  const Picture picture = DrawPicture();
  QImage image(kSide, kSide, QImage::Format_ARGB32);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      switch (picture[y][x]) {
        case Ink::Black:
          image.setPixel(x, y, qRgba(0, 0, 0, 255));
          break;
        case Ink::White:
          image.setPixel(x, y, qRgba(255, 255, 255, 255));
          break;
        case Ink::Clear:
          image.setPixel(x, y, qRgba(0, 0, 0, 0));
          break;
      }
    }
  }
  return image;
}

// A set bit in the bitmap draws black, a clear one white; the mask's clear bits are transparent.
QCursor HSplitCursor() {
  const Picture picture = DrawPicture();
  Bits black{};
  Bits opaque{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (picture[y][x] == Ink::Black) SetBit(black, x, y);
      if (picture[y][x] != Ink::Clear) SetBit(opaque, x, y);
    }
  }
  return QCursor(BitmapFrom(black), BitmapFrom(opaque), kHSplitHotSpot.x(), kHSplitHotSpot.y());
}
