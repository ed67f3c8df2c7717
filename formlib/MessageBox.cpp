// The program-modal message box on QMessageBox.
#include "formlib/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "formlib/Application.h"
#include "formlib/MessageBoxWindow.h"

namespace {

constexpr unsigned kIconMask = 0x000000F0;

// Disables every visible, enabled top-level window, and enables exactly those again.
class DisabledWindows {
 public:
  DisabledWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window->isEnabled()) {
        window->setEnabled(false);
        disabled_.emplace_back(window);
      }
    }
  }
  ~DisabledWindows() {
    for (const QPointer<QWidget>& window : disabled_) {
      if (window) {
        window->setEnabled(true);
      }
    }
  }
  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;

 private:
  std::vector<QPointer<QWidget>> disabled_;
};

// Notes the active window and the control with the focus (disabling a window takes the focus
// away), and activates and focuses them again.
class RestoredActivation {
 public:
  RestoredActivation()
      : active_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
  ~RestoredActivation() {
    if (active_) {
      active_->activateWindow();
    }
    if (focus_) {
      focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
  }
  RestoredActivation(const RestoredActivation&) = delete;
  RestoredActivation& operator=(const RestoredActivation&) = delete;

 private:
  QPointer<QWidget> active_;
  QPointer<QWidget> focus_;
};

QMessageBox::Icon IconOf(unsigned flags) {
  return (flags & kIconMask) == MB_ICONERROR ? QMessageBox::Critical : QMessageBox::NoIcon;
}

// The window that owns the box: the program's main window, which stands for the program.
QWidget* OwnerWindow() {
  const TForm* mainForm = Application != nullptr ? Application->MainForm() : nullptr;
  return mainForm != nullptr ? mainForm->Handle() : nullptr;
}

}  // namespace

int ModalMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  // Destroyed in reverse: the box goes, the windows are enabled, then activated and focused.
  const RestoredActivation activation;
  const DisabledWindows disabled;
  MessageBoxWindow box(IconOf(flags), QString::fromStdString(caption), QString::fromStdString(text),
                       OwnerWindow());
  return box.exec() == QMessageBox::Ok ? IDOK : 0;
}
