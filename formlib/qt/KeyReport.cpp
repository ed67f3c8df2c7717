// Qt's focus reasons and key presses in the form library's terms.
#include "formlib/qt/KeyReport.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

// Qt delivers Shift+Tab as a key of its own, Backtab; it becomes Tab here, and ReportKey keeps the
// direction in the shift flag.
widgetset::Key ToKey(int key) {
  using widgetset::Key;
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    default:
      // Unlisted keys, such as letters, are still reported, all alike as Other.
      return Key::Other;
  }
}

}  // namespace

widgetset::FocusReason ToFocusReason(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::MouseFocusReason:
      return widgetset::FocusReason::Mouse;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
      return widgetset::FocusReason::Keyboard;
    case Qt::ActiveWindowFocusReason:
      return widgetset::FocusReason::Activation;
    default:
      return widgetset::FocusReason::Other;
  }
}

// Each reason survives the way to Qt and back through ToFocusReason: Keyboard goes out as Tab and
// returns as Keyboard. A Backtab reason from Qt would come back as Tab.
Qt::FocusReason ToQtFocusReason(widgetset::FocusReason reason) {
  switch (reason) {
    case widgetset::FocusReason::Mouse:
      return Qt::MouseFocusReason;
    case widgetset::FocusReason::Keyboard:
      return Qt::TabFocusReason;
    case widgetset::FocusReason::Activation:
      return Qt::ActiveWindowFocusReason;
    case widgetset::FocusReason::Other:
      break;
  }
  return Qt::OtherFocusReason;
}

bool ReportKey(QEvent& event, widgetset::FocusableEvents& events) {
  // The widgets pass every event through here, so the type must be checked before the cast.
  if (event.type() != QEvent::KeyPress) {
    return false;
  }
  auto& press = static_cast<QKeyEvent&>(event);
  const Qt::KeyboardModifiers modifiers = press.modifiers();
  // Backtab counts as shifted even without the modifier, matching what
  // FormWindow::focusNextPrevChild reports when going backwards.
  const widgetset::Modifiers reported{
      .shift = (modifiers & Qt::ShiftModifier) != 0 || press.key() == Qt::Key_Backtab,
      .ctrl = (modifiers & Qt::ControlModifier) != 0,
      .alt = (modifiers & Qt::AltModifier) != 0,
  };
  // On false the widget's own handling follows, so Left still moves an edit field's caret.
  if (!events.KeyPressed(ToKey(press.key()), reported)) {
    return false;
  }
  press.accept();
  return true;
}
