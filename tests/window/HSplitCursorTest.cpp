// The horizontal-split cursor as a user sees it: two 15-pixel bars one pixel apart, arrowheads
// pointing outwards, a white outline on a transparent ground, and the hot spot between the bars.
#include <gtest/gtest.h>

#include <QBitmap>
#include <QGuiApplication>
#include <memory>

#include "formlib/HSplitCursor.h"
#include "formlib/qt/HSplitCursor.h"

namespace {

enum class Shade { Clear, Black, White, Other };

Shade InkAt(const QImage& image, int x, int y) {
  const QRgb pixel = image.pixel(x, y);
  if (qAlpha(pixel) == 0) return Shade::Clear;
  if (qAlpha(pixel) != 255) return Shade::Other;
  if ((pixel & 0xFFFFFFU) == 0x000000U) return Shade::Black;
  if ((pixel & 0xFFFFFFU) == 0xFFFFFFU) return Shade::White;
  return Shade::Other;
}

const char* Describe(Shade ink) {
  switch (ink) {
    case Shade::Clear:
      return "transparent";
    case Shade::Black:
      return "black";
    case Shade::White:
      return "white";
    case Shade::Other:
      break;
  }
  return "neither black, white nor transparent";
}

bool Inside(int x, int y) { return x >= 0 && x < 32 && y >= 0 && y < 32; }

// The black run in column x that holds row y, as [first, last]; empty when (x, y) is not black.
struct BlackRun {
  int first = 0;
  int last = -1;
  int Length() const { return last - first + 1; }
};

BlackRun BlackRunThrough(const QImage& image, int x, int y) {
  if (InkAt(image, x, y) != Shade::Black) return {};
  BlackRun run{y, y};
  while (run.first > 0 && InkAt(image, x, run.first - 1) == Shade::Black) --run.first;
  while (run.last < 31 && InkAt(image, x, run.last + 1) == Shade::Black) ++run.last;
  return run;
}

int BlackInColumn(const QImage& image, int x) {
  int count = 0;
  for (int y = 0; y < 32; ++y) count += InkAt(image, x, y) == Shade::Black ? 1 : 0;
  return count;
}

class HSplitPicture : public testing::Test {
 protected:
  const QImage image_ = HSplitCursorImage(DrawHSplitPicture());
};

TEST_F(HSplitPicture, IsTwoColoursOnTransparent) {
  ASSERT_EQ(image_.size(), QSize(32, 32));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      ASSERT_NE(InkAt(image_, x, y), Shade::Other) << "pixel (" << x << ", " << y << ")";
    }
  }
  for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
    EXPECT_EQ(InkAt(image_, corner.x(), corner.y()), Shade::Clear)
        << "corner (" << corner.x() << ", " << corner.y() << ")";
  }
}

// The hot spot (16, 14) is the pixel between the bars; each bar is 15 black pixels tall, the
// same thin width on both sides, and centred on the arrow tips' row 14.
TEST_F(HSplitPicture, BarsStandOnePixelApartAroundTheHotSpot) {
  EXPECT_EQ(BlackInColumn(image_, 16), 0) << "column 16 between the bars holds black";
  const BlackRun left = BlackRunThrough(image_, 15, 14);
  const BlackRun right = BlackRunThrough(image_, 17, 14);
  EXPECT_EQ(left.Length(), 15) << "left bar in column 15 runs rows " << left.first << "-"
                               << left.last;
  EXPECT_EQ(right.Length(), 15) << "right bar in column 17 runs rows " << right.first << "-"
                                << right.last;
  EXPECT_EQ(left.first, 7) << "left bar is not centred on row 14";
  EXPECT_EQ(right.first, 7) << "right bar is not centred on row 14";

  int leftWidth = 0;
  while (BlackInColumn(image_, 15 - leftWidth) == 15 &&
         BlackRunThrough(image_, 15 - leftWidth, 14).Length() == 15) {
    ++leftWidth;
  }
  EXPECT_GE(leftWidth, 1);
  EXPECT_LE(leftWidth, 2) << "left bar is " << leftWidth << " pixels wide, not thin";
}

// Left of the bars, the black columns grow from a one-pixel tip on row 14 towards the bars; the
// mirror image makes the right arrowhead point right.
TEST_F(HSplitPicture, LeftArrowheadPointsLeftWithItsTipOnTheHotSpotRow) {
  int tip = 0;
  while (tip < 16 && BlackInColumn(image_, tip) == 0) ++tip;
  ASSERT_LT(tip, 14) << "no arrowhead left of the bars";
  EXPECT_EQ(BlackRunThrough(image_, tip, 14).Length(), 1) << "tip in column " << tip;
  int previous = 1;
  for (int x = tip + 1; BlackInColumn(image_, x) != 0 && BlackInColumn(image_, x) < 15; ++x) {
    const BlackRun run = BlackRunThrough(image_, x, 14);
    EXPECT_EQ(run.Length(), BlackInColumn(image_, x)) << "column " << x << " is not one piece";
    EXPECT_EQ(14 - run.first, run.last - 14) << "column " << x << " is not centred on row 14";
    EXPECT_GT(run.Length(), previous) << "column " << x << " does not widen towards the bars";
    previous = run.Length();
  }
  EXPECT_GT(previous, 1) << "the arrowhead is a single pixel";
}

TEST_F(HSplitPicture, MirrorsAboutTheHotSpotColumnAndRow) {
  for (int y = 0; y < 32; ++y) {
    EXPECT_EQ(InkAt(image_, 0, y), Shade::Clear) << "column 0 has no mirror but is drawn at " << y;
    for (int d = 1; d < 16; ++d) {
      ASSERT_EQ(InkAt(image_, 16 - d, y), InkAt(image_, 16 + d, y))
          << "columns " << 16 - d << " and " << 16 + d << " differ in row " << y;
    }
  }
  for (int x = 0; x < 32; ++x) {
    for (int d = 1; d <= 14; ++d) {
      ASSERT_EQ(InkAt(image_, x, 14 - d), InkAt(image_, x, 14 + d))
          << "rows " << 14 - d << " and " << 14 + d << " differ in column " << x;
    }
  }
}

// Every black pixel is bordered, diagonals included, by black or white; every white pixel
// borders black, so the white is an outline and nothing more.
TEST_F(HSplitPicture, IsOutlinedInWhite) {
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Shade ink = InkAt(image_, x, y);
      if (ink == Shade::Clear) continue;
      bool touchesBlack = false;
      for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
          const Shade neighbour = Inside(nx, ny) ? InkAt(image_, nx, ny) : Shade::Clear;
          touchesBlack = touchesBlack || neighbour == Shade::Black;
          if (ink == Shade::Black) {
            ASSERT_NE(neighbour, Shade::Clear)
                << "black (" << x << ", " << y << ") touches transparent (" << nx << ", " << ny
                << ")";
          }
        }
      }
      if (ink == Shade::White) {
        ASSERT_TRUE(touchesBlack) << "white (" << x << ", " << y << ") outlines nothing";
      }
    }
  }
}

// The cursor needs a running application for its bitmaps.
class HSplitCursorFromBitmaps : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "HSplitCursorTest";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
      application_ = std::make_unique<QGuiApplication>(argc, argv);
    }
  }
  static void TearDownTestSuite() { application_.reset(); }

 private:
  static inline std::unique_ptr<QGuiApplication> application_;
};

// A bitmap's set bits read back black. Bitmap set and mask set draw black, mask set alone
// white, mask clear is transparent.
bool IsSet(const QImage& bitmap, int x, int y) { return qGray(bitmap.pixel(x, y)) < 128; }

Shade CursorInkAt(const QImage& bitmap, const QImage& mask, int x, int y) {
  if (!IsSet(mask, x, y)) return IsSet(bitmap, x, y) ? Shade::Other : Shade::Clear;
  return IsSet(bitmap, x, y) ? Shade::Black : Shade::White;
}

TEST_F(HSplitCursorFromBitmaps, ShowsThePictureWithTheHotSpotBetweenTheBars) {
  const QCursor cursor = HSplitCursor(DrawHSplitPicture());
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(16, 14));
  const QImage bitmap = cursor.bitmap().toImage();
  const QImage mask = cursor.mask().toImage();
  ASSERT_EQ(bitmap.size(), QSize(32, 32));
  ASSERT_EQ(mask.size(), QSize(32, 32));
  const QImage picture = HSplitCursorImage(DrawHSplitPicture());
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Shade shown = CursorInkAt(bitmap, mask, x, y);
      ASSERT_EQ(shown, InkAt(picture, x, y))
          << "pixel (" << x << ", " << y << ") shows " << Describe(shown) << ", picture has "
          << Describe(InkAt(picture, x, y));
    }
  }
}

}  // namespace
