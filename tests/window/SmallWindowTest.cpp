// A window smaller than its controls: wherever the focus goes, by the keyboard, a click, the first
// showing or the window's activation, the client area scrolls just far enough to show the focused
// control; and the mouse wheel scrolls it, down and up, sideways with Shift held.
#include <QApplication>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/QtHandles.h"
#include "tests/support/RowName.h"
#include "tests/window/QtPrinters.h"
#include "tests/window/WindowFixture.h"

namespace {

// A client area of 300 x 200 with both scroll bars: the stored controls reach x 457 and y 257.
constexpr QSize kSmallClient(300, 200);

QScrollArea& ScrolledClient() { return *QtWindow(*Form1)->findChild<QScrollArea*>(); }

QPoint ScrollPosition() {
  return {ScrolledClient().horizontalScrollBar()->value(),
          ScrolledClient().verticalScrollBar()->value()};
}

QSize View() { return ScrolledClient().viewport()->size(); }

// The widget's rectangle as the client area shows it now.
QRect ShownRect(const QWidget& widget) {
  return {widget.mapTo(ScrolledClient().viewport(), QPoint(0, 0)), widget.size()};
}

void ShrinkForm1() {
  QtWindow(*Form1)->resize(kSmallClient);
  // The scroll area shows and hides its bars through queued calls.
  QCoreApplication::sendPostedEvents();
}

// One coordinate of a scroll position: fixed, or a control's far edge brought to the view's
// far edge (edge minus the view's width or height).
struct Coordinate {
  int edge;
  bool atFarEdge;

  int Of(int viewSize) const { return atFarEdge ? edge - viewSize : edge; }
};

constexpr Coordinate Fixed(int value) { return {value, false}; }
constexpr Coordinate FarEdge(int edge) { return {edge, true}; }

struct FocusRow {
  std::string name;
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  std::string focused;
  Coordinate x;
  Coordinate y;
};

void PrintTo(const FocusRow& row, std::ostream* out) { *out << row.name; }

class KeyboardFocusScrollTest : public ShownWindowTest,
                                public testing::WithParamInterface<FocusRow> {};

TEST_P(KeyboardFocusScrollTest, ShowsTheFocusedControlWhole) {
  const FocusRow& row = GetParam();
  ShrinkForm1();
  ASSERT_TRUE(ScrolledClient().verticalScrollBar()->isVisible()) << "no scroll bars to test with";
  for (const auto& [key, modifiers] : row.keys) Press(key, modifiers);

  ASSERT_EQ(FocusedControl(), row.focused);
  const QWidget& focused = *QtWidget(ControlNamed(row.focused));
  EXPECT_TRUE(QRect(QPoint(0, 0), View()).contains(ShownRect(focused)))
      << row.focused << " at " << testing::PrintToString(ShownRect(focused)) << " in a view of "
      << testing::PrintToString(View());
  EXPECT_EQ(ScrollPosition(), QPoint(row.x.Of(View().width()), row.y.Of(View().height())))
      << "not the smallest scroll";
}

constexpr auto kTab = std::pair{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::NoModifier)};
constexpr auto kShiftTab = std::pair{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ShiftModifier)};

// The controls' edges: CONTEGGIA right 409; the result field 216 to 457, 160 to 191 (its height
// follows its font); Esci 40 to 113, 232 to 257; the N field from x 88. The view is about
// 285 x 185.
INSTANTIATE_TEST_SUITE_P(
    Form1, KeyboardFocusScrollTest,
    testing::Values(
        FocusRow{"TabToConteggia", {kTab}, "Button1", FarEdge(409), Fixed(0)},
        FocusRow{"TabToTheResultField", {kTab, kTab}, "Edit2", FarEdge(457), FarEdge(191)},
        FocusRow{"TabToEsciScrollsBackToItsLeftEdge",
                 {kTab, kTab, kTab},
                 "Button2",
                 Fixed(40),
                 FarEdge(257)},
        FocusRow{"TabOnToTheMFieldInViewMovesNothing",
                 {kTab, kTab, kTab, kTab},
                 "Edit3",
                 Fixed(40),
                 FarEdge(257)},
        FocusRow{"ShiftTabToEsci", {kShiftTab, kShiftTab}, "Button2", Fixed(0), FarEdge(257)},
        FocusRow{"ShiftTabOnToTheResultField",
                 {kShiftTab, kShiftTab, kShiftTab},
                 "Edit2",
                 FarEdge(457),
                 FarEdge(257)},
        FocusRow{"ShiftTabFromEsciBackToTheNField",
                 {kTab, kTab, kTab, kShiftTab, kShiftTab, kShiftTab},
                 "Edit1",
                 Fixed(88),
                 FarEdge(257)}),
    RowName{});

TEST_F(WindowTest, FirstFocusScrollsTheNFieldIntoView) {
  // Grown by 30/13, the N field lies below the window's kept size as it first shows.
  Form1->ScaleControls(30, 96);
  ShowForm1();
  QCoreApplication::sendPostedEvents();

  ASSERT_EQ(FocusedControl(), "Edit1");
  const QRect field = QtWidget(*Form1->Edit1)->geometry();
  ASSERT_GT(field.bottom() + 1, View().height()) << "the N field fits without scrolling";
  EXPECT_EQ(ScrollPosition(), QPoint(0, field.bottom() + 1 - View().height()));
}

TEST_F(ShownWindowTest, ClickOnAPartlyShownFieldScrollsItWhole) {
  ShrinkForm1();
  // The result field shows only its top-left part, from 216 and 160 to the view's edges.
  const QWidget& result = *QtWidget(*Form1->Edit2);
  QTest::mouseClick(const_cast<QWidget*>(&result), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

  ASSERT_EQ(FocusedControl(), "Edit2");
  EXPECT_EQ(ScrollPosition(), QPoint(457 - View().width(), 191 - View().height()));
}

TEST_F(ShownWindowTest, ActivationScrollsTheFocusBackIntoView) {
  ShrinkForm1();
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  ASSERT_EQ(FocusedControl(), "Button2");
  // The user drags the bars back to the top left, away from Esci.
  ScrolledClient().horizontalScrollBar()->setValue(0);
  ScrolledClient().verticalScrollBar()->setValue(0);

  SwitchAwayAndBack();

  ASSERT_EQ(FocusedControl(), "Button2");
  EXPECT_EQ(ScrollPosition(), QPoint(0, 257 - View().height()));
}

struct WheelRow {
  std::string name;
  QPoint angle;  // the wheel's turn in eighths of a degree: y towards the user and x to the
                 // right are negative
  Qt::KeyboardModifiers modifiers;
  QPoint direction;  // the sign of the scroll on each axis
};

void PrintTo(const WheelRow& row, std::ostream* out) { *out << row.name; }

int Sign(int value) { return (value > 0) - (value < 0); }

class WheelTest : public ShownWindowTest, public testing::WithParamInterface<WheelRow> {};

TEST_P(WheelTest, ScrollsTheClientArea) {
  const WheelRow& row = GetParam();
  ShrinkForm1();
  // From the middle of both ranges, so that every direction can move.
  for (QScrollBar* bar :
       {ScrolledClient().horizontalScrollBar(), ScrolledClient().verticalScrollBar()}) {
    bar->setValue(bar->maximum() / 2);
  }
  const QPoint before = ScrollPosition();
  // Where no control stands; over a control, Qt passes the wheel on to the client area.
  QWidget* view = ScrolledClient().viewport();
  const QPoint at(View().width() - 5, View().height() - 5);
  QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), row.angle, Qt::NoButton, row.modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &wheel);

  const QPoint moved = ScrollPosition() - before;
  EXPECT_EQ(QPoint(Sign(moved.x()), Sign(moved.y())), row.direction)
      << "scrolled by " << testing::PrintToString(moved);
}

INSTANTIATE_TEST_SUITE_P(
    Form1, WheelTest,
    testing::Values(WheelRow{"TowardsTheUserScrollsDown", {0, -120}, Qt::NoModifier, {0, 1}},
                    WheelRow{"AwayScrollsUp", {0, 120}, Qt::NoModifier, {0, -1}},
                    WheelRow{
                        "ShiftTowardsTheUserScrollsRight", {0, -120}, Qt::ShiftModifier, {1, 0}},
                    WheelRow{"ShiftAwayScrollsLeft", {0, 120}, Qt::ShiftModifier, {-1, 0}},
                    WheelRow{"TiltedRightScrollsRight", {-120, 0}, Qt::NoModifier, {1, 0}}),
    RowName{});

}  // namespace
