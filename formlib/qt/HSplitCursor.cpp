// crHSplit as a Qt cursor, from the library's picture.
#include "formlib/qt/HSplitCursor.h"

#include <QBitmap>
#include <array>
#include <cstddef>

namespace {

constexpr int kSide = CursorPicture::kSide;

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

QImage HSplitCursorImage(const CursorPicture& picture) {
  QImage image(kSide, kSide, QImage::Format_ARGB32);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      switch (picture.pixels[y][x]) {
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
QCursor HSplitCursor(const CursorPicture& picture) {
  Bits black{};
  Bits opaque{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (picture.pixels[y][x] == Ink::Black) SetBit(black, x, y);
      if (picture.pixels[y][x] != Ink::Clear) SetBit(opaque, x, y);
    }
  }
  return QCursor(BitmapFrom(black), BitmapFrom(opaque), picture.hotSpotX, picture.hotSpotY);
}
