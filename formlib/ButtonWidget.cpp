// The Qt widget of a button.
#include "formlib/ButtonWidget.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

constexpr Qt::KeyboardModifiers kShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

}  // namespace

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent) {
  // Neither Default nor Cancel: a button answers Enter only while it has the focus.
  setAutoDefault(false);
}

void ButtonWidget::focusInEvent(QFocusEvent* event) {
  QPushButton::focusInEvent(event);
  if (onFocusIn) {
    onFocusIn();
  }
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if ((event->modifiers() & kShiftCtrlAlt) == 0) {
        click();
      } else {
        event->ignore();
      }
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      focusNextPrevChild(true);
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      focusNextPrevChild(false);
      break;
    default:
      QPushButton::keyPressEvent(event);
  }
}
