// A fresh application object per test, and the watcher of the program-modal box.
#include "tests/frame/FrameFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "shell/Startup.h"
#include "tests/support/QtHandles.h"

// SetUp builds the application that a test's forms live in, and TearDown destroys it before the
// next test builds its own. The two free functions work on a running form: ShowAndActivate brings
// it to the front, and PressOkOnBoxDuring answers a modal box from a timer, since the action that
// opened it is blocked until the box closes.
void FrameTest::SetUp() {
  application_ = std::make_unique<TApplication>(
      "frame-tests", widgetset::CreateApplication, [](const std::string& reason) {
        std::fprintf(stderr, "the window system did not start: %s\n", reason.c_str());
        // Ends the whole test process at once, without destructors or exit handlers.
        std::_Exit(1);
      });
  SetUpApplication(*application_, kExecutablePath);
}

void FrameTest::TearDown() { application_.reset(); }

std::optional<SeenBox> PressOkOnBoxDuring(const std::function<void()>& action,
                                          const std::function<void(QMessageBox&)>& whileOpen) {
  std::optional<SeenBox> seen;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      return;
    }
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    // Copied before whileOpen and the click can change or close the box; a second box overwrites
    // the first.
    seen = SeenBox{box->text(),
                   box->windowTitle(),
                   box->icon(),
                   box->textFormat(),
                   box->windowModality(),
                   static_cast<int>(box->buttons().size()),
                   box->standardButtons() == QMessageBox::Ok,
                   ok != nullptr && ok->isEnabled(),
                   box->parentWidget()};
    if (whileOpen) {
      whileOpen(*box);
    }
    if (ok != nullptr && ok->isEnabled()) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      box->reject();  // a box without OK still has to go, so that the test can fail
    }
  });
  // Must precede action: the ticks arrive through the event loop that runs inside it.
  poll.start();
  action();
  return seen;
}

void ShowAndActivate(TForm& form) {
  form.Show();
  // A failed ASSERT returns from this function only; the caller runs on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(QtWindow(form))) << "the form never became active";
}
