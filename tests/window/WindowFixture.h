// Form1 built on a fresh application object per test, as the program builds it, with a record of
// the errors that its handlers let out; and the user's ways of reaching its controls.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Cel_Farh.h"
#include "formlib/Application.h"
#include "tests/support/Form1Controls.h"

class WindowTest : public testing::Test {
 protected:
  // Form1 is built, hidden.
  void SetUp() override;
  void TearDown() override;

  // Shows Form1 and waits until it is active, as it is for a user.
  static void ShowForm1();

  std::unique_ptr<TApplication> application_;
  std::vector<std::string> errors_;
};

// Form1 shown and active, the caret in the N field.
class ShownWindowTest : public WindowTest {
 protected:
  void SetUp() override;
};

// The name of the Form1 control that has the keyboard focus, else "nothing" or "another widget".
std::string FocusedControl();

// Presses and releases a key on the widget that has the focus, as the keyboard would.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Runs the message loop with Form1 as the main window and does action once it runs; true when the
// action asked the program to end. Nothing ends the test process.
bool EndsProgram(const std::function<void()>& action);
