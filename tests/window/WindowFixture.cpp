// Form1 on a fresh application object per test, and the user's ways of reaching its controls.
#include "tests/window/WindowFixture.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "tests/support/QtHandles.h"

namespace {

std::vector<std::pair<std::string_view, TControl*>> Form1Controls() {
  return {{"Label1", Form1->Label1},   {"Label4", Form1->Label4},   {"Label5", Form1->Label5},
          {"Label2", Form1->Label2},   {"Label3", Form1->Label3},   {"Label6", Form1->Label6},
          {"Edit1", Form1->Edit1},     {"Button1", Form1->Button1}, {"Edit2", Form1->Edit2},
          {"Button2", Form1->Button2}, {"Edit3", Form1->Edit3}};
}

}  // namespace

void WindowTest::SetUp() {
  application_ = std::make_unique<TApplication>(
      "window-tests", widgetset::CreateApplication, [](const std::string& reason) {
        std::fprintf(stderr, "the window system did not start: %s\n", reason.c_str());
        std::_Exit(1);
      });
  application_->OnError = [this](const Exception& error, TObject*) {
    errors_.push_back(error.Message());
  };
  application_->CreateForm(Form1);
}

void WindowTest::TearDown() { application_.reset(); }

void WindowTest::ShowForm1() {
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(QtWindow(*Form1))) << "Form1 never became active";
}

void ShownWindowTest::SetUp() {
  WindowTest::SetUp();
  ShowForm1();
}

TControl& ControlNamed(std::string_view name) {
  for (const auto& [controlName, control] : Form1Controls()) {
    if (controlName == name) {
      return *control;
    }
  }
  ADD_FAILURE() << "Form1 has no control " << name;
  return *Form1->Label1;
}

TEdit& EditNamed(std::string_view name) {
  auto* edit = dynamic_cast<TEdit*>(&ControlNamed(name));
  if (edit == nullptr) {
    ADD_FAILURE() << name << " is not an edit field";
    return *Form1->Edit1;
  }
  return *edit;
}

std::string FocusedControl() {
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) {
    return "nothing";
  }
  for (const auto& [name, control] : Form1Controls()) {
    if (QtWidget(*control) == focus) {
      return std::string(name);
    }
  }
  return "another widget";
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "no widget has the focus to take the key";
  QTest::keyClick(focus, key, modifiers);
}

void SwitchAwayAndBack() {
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other)) << "the other window never became active";
  QtWindow(*Form1)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(QtWindow(*Form1))) << "Form1 was not activated again";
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
  start.start(0);
  settle.start(kSettleMilliseconds);
  return Application->Run() == 0;
}
