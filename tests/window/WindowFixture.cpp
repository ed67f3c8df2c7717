// Form1 on a fresh application object per test, and the user's ways of reaching its controls.
#include "tests/window/WindowFixture.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "tests/support/QtHandles.h"

void WindowTest::SetUp() {
  application_ = std::make_unique<TApplication>(
      "window-tests", widgetset::CreateApplication, [](const std::string& reason) {
        std::fprintf(stderr, "the window system did not start: %s\n", reason.c_str());
        // Ends the process at once with status 1, running no destructors or exit handlers.
        std::_Exit(1);
      });
  application_->OnError = [this](const Exception& error, TObject*) {
    errors_.push_back(error.Message());
  };
  application_->CreateForm(Form1);
}

// Destroys the application while errors_ still exists: members die in reverse order, so errors_
// would otherwise go first, leaving OnError a dead vector to write to.
void WindowTest::TearDown() { application_.reset(); }

void WindowTest::ShowForm1() {
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(QtWindow(*Form1))) << "Form1 never became active";
}

void ShownWindowTest::SetUp() {
  WindowTest::SetUp();
  ShowForm1();
}

std::string FocusedControl() {
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) {
    return "nothing";
  }
  for (const auto& [name, control] : Form1Controls()) {
    // Compares widget identity, so focus on a child inside a control gives "another widget".
    if (QtWidget(*control) == focus) {
      return std::string(name);
    }
  }
  return "another widget";
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  // A failed assertion leaves only this function; the calling test carries on.
  ASSERT_NE(focus, nullptr) << "no widget has the focus to take the key";
  QTest::keyClick(focus, key, modifiers);
}

bool EndsProgram(const std::function<void()>& action) {
  // Long enough for the loop to take a quit request that the action left.
  constexpr int kSettleMilliseconds = 100;
  constexpr int kStillRunning = 99;
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, action);
  QTimer settle;
  settle.setSingleShot(true);
  QObject::connect(&settle, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
  // Neither timer can fire until Run turns the loop. The action comes first; if it quits with 0,
  // the result is true, else settle exits with 99 after 100 ms and 99 == 0 gives false.
  start.start(0);
  settle.start(kSettleMilliseconds);
  return Application->Run() == 0;
}
