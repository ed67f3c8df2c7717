// The Qt widget of an edit field.
#include "formlib/qt/EditWidget.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <limits>

#include "formlib/qt/KeyReport.h"
#include "formlib/qt/SingleLinePaste.h"
#include "formlib/qt/SunkenBorder.h"

EditWidget::EditWidget(QWidget* parent, widgetset::EditEvents& events)
    : QLineEdit(parent), events_(events) {
  // No limit of the field's own: a longer text scrolls sideways within it.
  setMaxLength(std::numeric_limits<int>::max());
  // Owned by the field: what is pasted or dropped keeps only its first line.
  new SingleLinePaste(*this, events);
  // The field draws its own sunken border instead of the style's frame; the text stays inside it.
  setFrame(false);
  setTextMargins(kSunkenBorderWidth, kSunkenBorderWidth, kSunkenBorderWidth, kSunkenBorderWidth);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QLineEdit::textChanged, this, [this] { events_.TextChanged(); });
}

bool EditWidget::event(QEvent* event) {
  // Before QWidget::event, which would move the focus on Tab itself.
  return ReportKey(*event, events_) || QLineEdit::event(event);
}

void EditWidget::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  DrawSunkenBorder(painter, rect(), palette());
}

void EditWidget::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  events_.FocusEntered(ToFocusReason(event->reason()));
}
