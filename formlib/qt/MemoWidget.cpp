// The Qt widget of a memo.
#include "formlib/qt/MemoWidget.h"

#include <QEvent>
#include <QFocusEvent>
#include <QTextOption>

#include "formlib/qt/KeyReport.h"

MemoWidget::MemoWidget(QWidget* parent, widgetset::FocusableEvents& events)
    : QPlainTextEdit(parent), events_(events) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  // A number of a million digits is one line, broken wherever the width ends.
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAnywhere);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabChangesFocus(true);
  setFocusPolicy(Qt::StrongFocus);
}

bool MemoWidget::event(QEvent* event) {
  // Before QWidget::event, which would move the focus on Tab itself.
  return ReportKey(*event, events_) || QPlainTextEdit::event(event);
}

void MemoWidget::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  events_.FocusEntered(ToFocusReason(event->reason()));
}
