// A fresh application object per test, set up by the frame as the program's is, and a watcher
// that sees the program-modal box while an action runs and presses its OK button.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "formlib/Application.h"

// An executable name whose title differs from its file name: the box's caption shows the rule.
inline constexpr char kExecutablePath[] = "/opt/tools/COUNT.EXE";
inline constexpr char kExpectedTitle[] = "Count";

class FrameTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<TApplication> application_;
};

// What the box showed while it was open.
struct SeenBox {
  QString text;
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat textFormat = Qt::AutoText;
  Qt::WindowModality modality = Qt::NonModal;
  int buttonCount = 0;
  bool onlyOk = false;
  bool okEnabled = false;
  const QWidget* owner = nullptr;
};

// Runs action; when a program-modal QMessageBox opens, describes it, runs whileOpen with it and
// presses its OK button (a box whose OK cannot be pressed is rejected, so that the test goes on
// to fail). Returns the box that was seen, if any.
std::optional<SeenBox> PressOkOnBoxDuring(const std::function<void()>& action,
                                          const std::function<void(QMessageBox&)>& whileOpen = {});

// Waits until the window is shown and active, as it is for a user.
void ShowAndActivate(TForm& form);
