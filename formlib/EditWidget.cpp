// The Qt widget of an edit field.
#include "formlib/EditWidget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <limits>

#include "formlib/SingleLinePaste.h"
#include "formlib/SunkenBorder.h"

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent) {
  // No limit of the field's own: a longer text scrolls sideways within it.
  setMaxLength(std::numeric_limits<int>::max());
  // Owned by the field: what is pasted or dropped keeps only its first line.
  new SingleLinePaste(*this);
  // The field draws its own sunken border instead of the style's frame; the text stays inside it.
  setFrame(false);
  setTextMargins(kSunkenBorderWidth, kSunkenBorderWidth, kSunkenBorderWidth, kSunkenBorderWidth);
}

void EditWidget::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  DrawSunkenBorder(painter, rect(), palette());
}

void EditWidget::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  const bool entered = onFocusIn && onFocusIn();
  // Entered by the mouse, the caret goes where the click was.
  if (entered && event->reason() != Qt::MouseFocusReason) {
    selectAll();
  }
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
  const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
  switch (event->key()) {
    case Qt::Key_Up:
      cursorBackward(extend);
      break;
    case Qt::Key_Down:
      cursorForward(extend);
      break;
    default:
      QLineEdit::keyPressEvent(event);
  }
}
