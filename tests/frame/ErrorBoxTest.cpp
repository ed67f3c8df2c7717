// The error guard and the error box: an error that leaves a handler is shown as its message with
// one period, captioned with ApplicationTitle, with one OK button and the stop icon, in a box
// modal to the whole program; afterwards the windows and the focus are as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "formlib/Button.h"
#include "formlib/Edit.h"
#include "formlib/ErrorGuard.h"
#include "formlib/Form.h"
#include "tests/frame/FrameFixture.h"
#include "tests/support/QtHandles.h"
#include "tests/support/RowName.h"

namespace {

// Two fields and a button; the second field's change handler and the button's click handler
// raise whatever the test gives them.
class FailingForm : public TForm {
 public:
  FailingForm() {
    first.SetBounds(10, 10, 80, 24);
    first.SetTabOrder(0);
    second.SetBounds(10, 40, 80, 24);
    second.SetTabOrder(1);
    button.SetBounds(10, 70, 80, 24);
    button.SetTabOrder(2);
    SetBounds(100, 100, 200, 120);
  }
  TEdit& first = Insert<TEdit>();
  TEdit& second = Insert<TEdit>();
  TButton& button = Insert<TButton>();
};

struct ErrorCase {
  std::string name;
  std::function<void()> raise;
  std::string text;
};

void PrintTo(const ErrorCase& row, std::ostream* out) { *out << row.name; }

class ErrorBoxTest : public FrameTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorBoxTest, ShowsMessageWithPeriod) {
  const ErrorCase& row = GetParam();
  FailingForm form;
  form.button.OnClick = [&](TObject*) { row.raise(); };
  ShowAndActivate(form);
  bool formEnabledWhileOpen = true;

  const std::optional<SeenBox> seen =
      PressOkOnBoxDuring([&] { QTest::mouseClick(QtWidget(form.button), Qt::LeftButton); },
                         [&](QMessageBox&) { formEnabledWhileOpen = QtWindow(form)->isEnabled(); });

  ASSERT_TRUE(seen) << "no box was shown";
  EXPECT_EQ(seen->text.toStdString(), row.text);
  EXPECT_EQ(seen->textFormat, Qt::PlainText) << "the message must not be read as markup";
  EXPECT_EQ(seen->caption.toStdString(), kExpectedTitle);
  EXPECT_EQ(seen->icon, QMessageBox::Critical);
  EXPECT_EQ(seen->buttonCount, 1);
  EXPECT_TRUE(seen->onlyOk) << "the one button is not OK";
  EXPECT_TRUE(seen->okEnabled) << "OK could not be pressed";
  EXPECT_EQ(seen->modality, Qt::ApplicationModal);
  EXPECT_FALSE(formEnabledWhileOpen) << "the form could be reached while the box was open";
  EXPECT_TRUE(QtWindow(form)->isEnabled()) << "the form stayed disabled after OK";
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorBoxTest,
    testing::Values(
        ErrorCase{"ConvertError", [] { throw EConvertError("'12a' is not a valid integer value"); },
                  "'12a' is not a valid integer value."},
        ErrorCase{"Overflow", [] { throw EOverflow(); }, "Floating point overflow."},
        ErrorCase{"MessageEndingInPeriodGetsSecond", [] { throw Exception("Already said."); },
                  "Already said.."},
        ErrorCase{"EmptyMessageShowsPeriodAlone", [] { throw Exception(""); }, "."},
        ErrorCase{"MarkupShownAsTyped",
                  [] { throw EConvertError("'<b>1</b>' is not a valid integer value"); },
                  "'<b>1</b>' is not a valid integer value."},
        ErrorCase{"ErrorOutsideTheFamily", [] { throw std::runtime_error("out of memory"); },
                  "out of memory."}),
    RowName{});

TEST_F(FrameTest, AbortShowsNothingAndReleasesMouseGrab) {
  FailingForm form;
  ShowAndActivate(form);
  QtWidget(form.first)->grabMouse();

  const std::optional<SeenBox> seen =
      PressOkOnBoxDuring([&] { RunGuarded(&form, [] { throw EAbort("never shown"); }); });

  EXPECT_FALSE(seen) << "an EAbort showed a box: " << seen->text.toStdString();
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "the mouse grab outlived the error";
}

// Disabling the form takes its focus away; after OK the field that had it must have it again,
// not the first field of the tab cycle. Windows that were hidden or already disabled are left
// as they were.
TEST_F(FrameTest, AfterOkEnabledStateAndFocusAreRestored) {
  FailingForm form;
  form.second.OnChange = [](TObject*) { throw EConvertError("'x' is not a valid integer value"); };
  QWidget alreadyDisabled;
  alreadyDisabled.setEnabled(false);
  alreadyDisabled.show();
  QWidget hidden;
  ShowAndActivate(form);
  QtWidget(form.second)->setFocus();
  bool disabledWhileOpen = false;
  bool hiddenTouched = true;

  const std::optional<SeenBox> seen =
      PressOkOnBoxDuring([&] { QTest::keyClick(QtWidget(form.second), Qt::Key_X); },
                         [&](QMessageBox&) {
                           disabledWhileOpen = !QtWindow(form)->isEnabled();
                           hiddenTouched = !hidden.isEnabled();
                         });

  ASSERT_TRUE(seen) << "no box was shown";
  EXPECT_TRUE(disabledWhileOpen) << "the form was not disabled while the box was open";
  EXPECT_FALSE(hiddenTouched) << "a hidden window was disabled";
  EXPECT_TRUE(QtWindow(form)->isEnabled()) << "the form stayed disabled";
  EXPECT_FALSE(alreadyDisabled.isEnabled()) << "a window disabled before the box was enabled";
  EXPECT_TRUE(QTest::qWaitForWindowActive(QtWindow(form))) << "the form was not activated";
  EXPECT_EQ(QApplication::focusWidget(), QtWidget(form.second))
      << "the focus went to "
      << (QApplication::focusWidget() == QtWidget(form.first) ? "the first field" : "elsewhere");
}

}  // namespace
