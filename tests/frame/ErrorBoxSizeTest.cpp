// The error box's size on the screen: a short message keeps the box that Qt lays out; a long one
// wraps within five eighths of the screen's available width, at blanks and inside a word longer
// than a line, scrolls where it is taller than the screen, and keeps OK in sight. And a box that
// the window manager minimises comes back, since only OK may take it away.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "Cel_Farh.h"
#include "tests/frame/FrameFixture.h"
#include "tests/support/QtHandles.h"
#include "tests/support/RowName.h"

namespace {

class ErrorBoxOnScreenTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    application_->CreateForm(Form1);
    ShowAndActivate(*Form1);
  }

  // Counts nText onto 2, which fails, and runs whileOpen with the error box.
  static std::optional<SeenBox> CountFailing(const std::string& nText,
                                             const std::function<void(QMessageBox&)>& whileOpen) {
    Form1->Edit1->SetText(nText);
    Form1->Edit3->SetText("2");
    return PressOkOnBoxDuring([] { QTest::mouseClick(QtWidget(*Form1->Button1), Qt::LeftButton); },
                              whileOpen);
  }
};

std::string Message(const std::string& nText) {
  return "'" + nText + "' is not a valid integer value.";
}

TEST_F(ErrorBoxOnScreenTest, ShortMessageKeepsTheBoxThatQtLaysOut) {
  const std::string message = Message("12a");
  QMessageBox plain(QMessageBox::Critical, kExpectedTitle, QString::fromStdString(message),
                    QMessageBox::Ok);
  plain.setTextFormat(Qt::PlainText);
  plain.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
  const QSize expected = plain.size();
  plain.hide();
  QSize shown;

  const std::optional<SeenBox> seen =
      CountFailing("12a", [&](QMessageBox& box) { shown = box.size(); });

  ASSERT_TRUE(seen) << "no box was shown";
  EXPECT_EQ(seen->text.toStdString(), message);
  EXPECT_EQ(shown, expected) << "short box " << shown.width() << "x" << shown.height()
                             << ", Qt's own " << expected.width() << "x" << expected.height();
}

// Whether the text must scroll on screens up to 1024x768 (the offscreen platform's is 800x600).
enum class Scrolling { Never, Always, WhereTaller };

struct LongRow {
  std::string name;
  std::string nText;
  Scrolling scrolling;
};

void PrintTo(const LongRow& row, std::ostream* out) { *out << row.name; }

std::string Repeated(const std::string& piece, std::size_t length) {
  std::string text;
  while (text.size() < length) {
    text += piece;
  }
  return text.substr(0, length);
}

// The window manager's frame beside the box's own width.
constexpr int kFrameAllowance = 16;

// The longest N text that still gets its own message, and shorter ones.
constexpr std::size_t kLongestShownText = 4065;

class LongMessageTest : public ErrorBoxOnScreenTest, public testing::WithParamInterface<LongRow> {};

TEST_P(LongMessageTest, WrapsWithinTheScreenAndKeepsOkInSight) {
  const LongRow& row = GetParam();
  QRect available;
  QRect frame;
  bool okShown = false;
  const QTextEdit* view = nullptr;
  QString viewText;
  int sidewaysRange = -1;
  int idealWidth = 0;
  int viewportWidth = 0;
  int downwardsRange = 0;
  int hiddenHeight = 0;  // of the text beyond the view's height

  const std::optional<SeenBox> seen = CountFailing(row.nText, [&](QMessageBox& box) {
    available = box.screen()->availableGeometry();
    frame = box.frameGeometry();
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    okShown = ok->isVisible();
    okShown = okShown && box.rect().contains(QRect(ok->mapTo(&box, QPoint(0, 0)), ok->size()));
    view = box.findChild<QTextEdit*>();
    if (view != nullptr && view->isVisible()) {
      viewText = view->toPlainText();
      sidewaysRange = view->horizontalScrollBar()->maximum();
      idealWidth = static_cast<int>(view->document()->idealWidth());
      viewportWidth = view->viewport()->width();
      downwardsRange = view->verticalScrollBar()->maximum();
      hiddenHeight =
          static_cast<int>(view->document()->size().height()) - view->viewport()->height();
    }
  });

  ASSERT_TRUE(seen) << "no box was shown";
  EXPECT_EQ(seen->text.toStdString(), Message(row.nText));
  ASSERT_NE(view, nullptr) << "the long text is not in a view of its own";
  EXPECT_EQ(viewText.toStdString(), Message(row.nText)) << "the view does not hold the whole text";
  EXPECT_LE(frame.width(), available.width() * 5 / 8 + kFrameAllowance)
      << "box " << frame.width() << " wide on a screen " << available.width() << " wide";
  EXPECT_TRUE(available.contains(frame))
      << "box at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
      << " leaves the screen's " << available.width() << "x" << available.height();
  EXPECT_EQ(sidewaysRange, 0) << "the text scrolls sideways instead of wrapping";
  EXPECT_LE(idealWidth, viewportWidth) << "a line is wider than the view";
  EXPECT_GE(downwardsRange, hiddenHeight) << "part of the text cannot be scrolled to";
  if (row.scrolling != Scrolling::WhereTaller) {
    EXPECT_EQ(downwardsRange > 0, row.scrolling == Scrolling::Always)
        << "scroll range " << downwardsRange;
  }
  EXPECT_TRUE(okShown) << "OK is not within the box";
}

INSTANTIATE_TEST_SUITE_P(
    NText, LongMessageTest,
    testing::Values(LongRow{"OneWordOfTheLongestLength", Repeated("1234567890", kLongestShownText),
                            Scrolling::Always},
                    LongRow{"BlanksOfTheLongestLength", Repeated("12 ", kLongestShownText),
                            Scrolling::WhereTaller},
                    LongRow{"TwoLinesLong", Repeated("1234567890", 100), Scrolling::Never}),
    RowName{});

TEST_F(ErrorBoxOnScreenTest, MinimisedBoxComesBackUntilOk) {
  bool restored = false;

  const std::optional<SeenBox> seen = CountFailing("", [&](QMessageBox& box) {
    box.setWindowState(Qt::WindowMinimized);
    restored = QTest::qWaitFor([&] { return !(box.windowState() & Qt::WindowMinimized); });
  });

  ASSERT_TRUE(seen) << "no box was shown";
  EXPECT_TRUE(restored) << "the box stayed minimised";
}

}  // namespace
