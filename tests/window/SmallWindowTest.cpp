// A window smaller than its controls: as the focus comes with the first showing or the window's
// activation, the client area scrolls just far enough to show the focused control; and the mouse
// wheel scrolls it, down and up, sideways with Shift held.
#include <QApplication>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <ostream>
#include <string>

#include "tests/support/QtActivation.h"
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

void ShrinkForm1() {
  QtWindow(*Form1)->resize(kSmallClient);
  // The scroll area shows and hides its bars through queued calls.
  QCoreApplication::sendPostedEvents();
}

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

TEST_F(ShownWindowTest, ActivationScrollsTheFocusBackIntoView) {
  ShrinkForm1();
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  ASSERT_EQ(FocusedControl(), "Button2");
  // The user drags the bars back to the top left, away from Esci.
  ScrolledClient().horizontalScrollBar()->setValue(0);
  ScrolledClient().verticalScrollBar()->setValue(0);

  SwitchAwayAndBackTo(*QtWindow(*Form1));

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
