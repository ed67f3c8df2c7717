// The Qt widget of a button.
#include "formlib/qt/ButtonWidget.h"

#include <QEvent>
#include <QFocusEvent>

#include "formlib/qt/KeyReport.h"

ButtonWidget::ButtonWidget(QWidget* parent, widgetset::ButtonEvents& events)
    : QPushButton(parent), events_(events) {
  // Neither Default nor Cancel: a button answers Enter only while it has the focus.
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] { events_.Clicked(); });
}

bool ButtonWidget::event(QEvent* event) {
  // Before QWidget::event, which would move the focus on Tab itself.
  return ReportKey(*event, events_) || QPushButton::event(event);
}

void ButtonWidget::focusInEvent(QFocusEvent* event) {
  QPushButton::focusInEvent(event);
  events_.FocusEntered(ToFocusReason(event->reason()));
}
