// The window's size and the screen: scroll bars, and nothing else, when the client area shrinks
// below the visible controls' extent; every control grown by 16/13 when "0" measures 16 pixels;
// and on screens of 96, 120, 144 and 192 pixels per inch, the density read from the screen, the
// fonts' pixels, the fields' heights and the window's own size, with none of Qt's own scaling.
#include <QCoreApplication>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryFile>
#include <algorithm>
#include <map>
#include <ostream>
#include <string>

#include "tests/support/QtHandles.h"
#include "tests/support/RowName.h"
#include "tests/window/QtPrinters.h"
#include "tests/window/WindowFixture.h"

namespace {

constexpr const char* kControlNames[] = {"Label1", "Label4",  "Label5", "Label2",
                                         "Label3", "Label6",  "Edit1",  "Button1",
                                         "Edit2",  "Button2", "Edit3"};

std::map<std::string, QRect> Bounds() {
  std::map<std::string, QRect> bounds;
  for (const char* name : kControlNames) bounds[name] = QtWidget(ControlNamed(name))->geometry();
  return bounds;
}

// Where each control stands in the window.
std::map<std::string, QPoint> PlacesInWindow() {
  std::map<std::string, QPoint> places;
  for (const char* name : kControlNames) {
    places[name] = QtWidget(ControlNamed(name))->mapTo(QtWindow(*Form1), QPoint(0, 0));
  }
  return places;
}

struct ShrinkRow {
  std::string name;
  QSize client;
  bool resultShown;
  bool horizontal;
  bool vertical;
};

void PrintTo(const ShrinkRow& row, std::ostream* out) { *out << row.name; }

class ScrollBarTest : public ShownWindowTest, public testing::WithParamInterface<ShrinkRow> {};

TEST_P(ScrollBarTest, AppearWhenTheClientAreaIsSmallerThanTheControls) {
  const ShrinkRow& row = GetParam();
  auto* client = QtWindow(*Form1)->findChild<QScrollArea*>();
  ASSERT_NE(client, nullptr) << "the window has no scrolled client area";
  if (!row.resultShown) Form1->Edit1->SetText("5");  // any change of N hides the result field
  const std::map<std::string, QRect> bounds = Bounds();
  const std::map<std::string, QPoint> places = PlacesInWindow();

  QtWindow(*Form1)->resize(row.client);
  // The scroll area shows and hides its bars through queued calls.
  QCoreApplication::sendPostedEvents();

  EXPECT_EQ(client->horizontalScrollBar()->isVisible(), row.horizontal) << "horizontal bar";
  EXPECT_EQ(client->verticalScrollBar()->isVisible(), row.vertical) << "vertical bar";
  EXPECT_EQ(Bounds(), bounds) << "a control moved or changed size";
  EXPECT_EQ(PlacesInWindow(), places) << "a control moved in the window";

  // Scrolled to the end, the far edges of the visible controls meet the client area's.
  client->horizontalScrollBar()->setValue(client->horizontalScrollBar()->maximum());
  client->verticalScrollBar()->setValue(client->verticalScrollBar()->maximum());
  QPoint reach(0, 0);
  for (const char* name : kControlNames) {
    const QWidget* widget = QtWidget(ControlNamed(name));
    if (widget->isVisible()) {
      const QPoint corner =
          widget->mapTo(client->viewport(), QPoint(widget->width(), widget->height()));
      reach = QPoint(std::max(reach.x(), corner.x()), std::max(reach.y(), corner.y()));
    }
  }
  const QSize shown = client->viewport()->size();
  if (row.horizontal) {
    EXPECT_EQ(reach.x(), shown.width()) << "scrolled right to the end";
  }
  if (row.vertical) {
    EXPECT_EQ(reach.y(), shown.height()) << "scrolled down to the end";
  }
}

// The visible controls reach x 457 (the result field) or 443 (Label6) and y 257 ("Esci").
INSTANTIATE_TEST_SUITE_P(
    Form1, ScrollBarTest,
    testing::Values(ShrinkRow{"JustLargeEnough", {457, 257}, true, false, false},
                    ShrinkRow{"NarrowerThanTheResultField", {456, 300}, true, true, false},
                    ShrinkRow{"LowerThanEsci", {500, 256}, true, false, true},
                    ShrinkRow{"SmallerBothWays", {300, 200}, true, true, true},
                    ShrinkRow{"HiddenResultFieldNeedsOnly443", {443, 300}, false, false, false},
                    ShrinkRow{"NarrowerThanLabel6", {442, 300}, false, true, false}),
    RowName{});

struct ScaledRow {
  const char* name;
  QRect bounds;
  int fontPixels;
};

// At 96 pixels per inch: -19 (14 points) becomes -23 and -16 (12 points) -20. An edit field's
// height follows its new font: bold Cantarell of 23 pixels is 28 high, plus 8.
constexpr ScaledRow kScaledAt16[] = {
    {"Label1", {217, 158, 37, 29}, 23}, {"Label4", {236, 20, 149, 29}, 23},
    {"Label5", {69, 167, 34, 30}, 23},  {"Label2", {20, 207, 251, 29}, 23},
    {"Label3", {128, 59, 409, 30}, 23}, {"Label6", {118, 98, 427, 30}, 23},
    {"Edit1", {108, 158, 80, 36}, 23},  {"Button1", {364, 148, 139, 40}, 20},
    {"Edit2", {266, 197, 296, 36}, 23}, {"Button2", {49, 286, 90, 30}, 23},
    {"Edit3", {256, 148, 80, 36}, 23},
};

TEST_F(WindowTest, ZeroMeasuring16PixelsGrowsEveryControlBy16Over13) {
  Form1->ScaleControls(16, 96);
  ShowForm1();

  for (const ScaledRow& row : kScaledAt16) {
    const QWidget* widget = QtWidget(ControlNamed(row.name));
    EXPECT_EQ(widget->geometry(), row.bounds) << row.name << " bounds";
    EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), row.fontPixels) << row.name << " font";
  }
  EXPECT_EQ(QtWindow(*Form1)->frameGeometry(), QRect(203, 179, 492, 326))
      << "the window's own bounds scaled";
}

// A screen of the row's density, as the desktop would set it (Xft.dpi on X11); Qt's offscreen
// platform takes it from a screen description of its own, read as each application object starts.
struct DensityRow {
  std::string name;
  int pixelsPerInch;
  int textHeight;  // T: "0" in the window's font after the first step of the rule
  int button1FontPixels;
  int editFontPixels;
  int editHeight;  // the font's cell plus 8
  bool scrollBars;
};

void PrintTo(const DensityRow& row, std::ostream* out) { *out << row.name; }

class ScreenOfDensityTest : public WindowTest, public testing::WithParamInterface<DensityRow> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(screen_.open()) << "no room for the screen description";
    screen_.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0,
        "width": 1024, "height": 768, "logicalDpi": %1, "logicalBaseDpi": 96, "dpr": 1}]})")
                      .arg(GetParam().pixelsPerInch)
                      .toUtf8());
    screen_.flush();
    platform_ = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen_.fileName().toLocal8Bit());
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    qputenv("QT_QPA_PLATFORM", platform_);
  }

 private:
  QTemporaryFile screen_;
  QByteArray platform_;
};

// Where the controls stand is the contract suite's; the pixels of Qt's fonts and window are Qt's.
TEST_P(ScreenOfDensityTest, GivesTheFontsTheirPixelsWithoutQtsOwnScaling) {
  const DensityRow& row = GetParam();
  ShowForm1();
  QCoreApplication::sendPostedEvents();

  EXPECT_EQ(Application->PixelsPerInch(), row.pixelsPerInch) << "S as read from the screen";
  EXPECT_EQ(Form1->MeasureTextHeight(), row.textHeight) << "T";
  EXPECT_EQ(QFontInfo(QtWidget(*Form1->Button1)->font()).pixelSize(), row.button1FontPixels)
      << "Button1's font";
  for (const char* name : {"Edit1", "Edit2", "Edit3"}) {
    const QWidget* field = QtWidget(ControlNamed(name));
    EXPECT_EQ(QFontInfo(field->font()).pixelSize(), row.editFontPixels) << name << "'s font";
    EXPECT_EQ(field->height(), row.editHeight) << name << "'s height";
  }
  // One pixel of the window is one pixel of the screen, whatever the density.
  EXPECT_EQ(QtWindow(*Form1)->devicePixelRatioF(), 1.0) << "Qt's own scaling is on";
  EXPECT_EQ(QtWindow(*Form1)->frameGeometry(), QRect(203, 179, 492, 326))
      << "the window's own bounds scaled";
  const auto* client = QtWindow(*Form1)->findChild<QScrollArea*>();
  ASSERT_NE(client, nullptr) << "the window has no scrolled client area";
  EXPECT_EQ(client->horizontalScrollBar()->isVisible(), row.scrollBars) << "horizontal bar";
  EXPECT_EQ(client->verticalScrollBar()->isVisible(), row.scrollBars) << "vertical bar";
}

// The window's font is -11 at 96, then -11 * S / 96 (-13.75 gives -14). The controls' fonts go
// through points: -19 at 120 is 11 points, times 17/13 is 14, which is -23 again; Button1's -16
// is 10 points, 13 scaled, -22. Cantarell's cell: bold 19 px is 23 high, 23 px 28, 32 px 38,
// 40 px 48. The scaled controls no longer fit 492 x 326.
INSTANTIATE_TEST_SUITE_P(Form1, ScreenOfDensityTest,
                         testing::Values(DensityRow{"Screen96Dpi", 96, 13, 16, 19, 31, false},
                                         DensityRow{"Screen120Dpi", 120, 17, 22, 23, 36, true},
                                         DensityRow{"Screen144Dpi", 144, 21, 26, 32, 46, true},
                                         DensityRow{"Screen192Dpi", 192, 27, 32, 40, 56, true}),
                         RowName{});

}  // namespace
