// The end of the program: "Esci", closing the window and the end of the session all end the
// loop with exit code 0 and leave the window as it was until then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <ostream>
#include <string>

#include "Cel_Farh.h"
#include "tests/frame/FrameFixture.h"
#include "tests/support/QtHandles.h"
#include "tests/support/RowName.h"

namespace {

// The exit code that shows the loop did not end by itself.
constexpr int kLoopDidNotEnd = 99;
constexpr int kPatienceMilliseconds = 5000;

// Runs the loop with Form1 as the main window, does action once the loop runs, and returns the
// loop's exit code.
int RunLoopWhile(const std::function<void()>& action) {
  QTimer::singleShot(0, action);
  QTimer::singleShot(kPatienceMilliseconds, [] { QCoreApplication::exit(kLoopDidNotEnd); });
  return Application->Run();
}

struct EndCase {
  std::string name;
  std::function<void()> end;
};

void PrintTo(const EndCase& row, std::ostream* out) { *out << row.name; }

class ProgramEndTest : public FrameTest, public testing::WithParamInterface<EndCase> {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    application_->CreateForm(Form1);
  }
};

TEST_P(ProgramEndTest, EndsWithExitCodeZero) {
  const int exitCode = RunLoopWhile(GetParam().end);

  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(Form1->Visible()) << "the window was hidden before the loop ended";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ProgramEndTest,
    testing::Values(EndCase{"Esci",
                            [] { QTest::mouseClick(QtWidget(*Form1->Button2), Qt::LeftButton); }},
                    EndCase{"CloseButton", [] { QtWindow(*Form1)->close(); }},
                    EndCase{"SessionEnd",
                            [] {
                              QEvent quit(QEvent::Quit);
                              QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
                            }},
                    EndCase{"TerminateSignal", [] { std::raise(SIGTERM); }},
                    EndCase{"HangUpSignal", [] { std::raise(SIGHUP); }}),
    RowName{});

TEST_F(ProgramEndTest, LoopShowsHiddenForm1WithFocusInEdit1) {
  const bool hiddenBeforeLoop = !Form1->Visible();
  bool shown = false;
  bool focusInEdit1 = false;

  RunLoopWhile([&] {
    shown = Form1->Visible();
    focusInEdit1 = QTest::qWaitForWindowActive(QtWindow(*Form1)) &&
                   QApplication::focusWidget() == QtWidget(*Form1->Edit1);
    RequestQuit();
  });

  EXPECT_TRUE(hiddenBeforeLoop) << "Form1 was shown before the loop ran";
  EXPECT_TRUE(shown);
  EXPECT_TRUE(focusInEdit1);
}

}  // namespace
