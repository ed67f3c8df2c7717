// The Qt widget of a memo: a read-only QPlainTextEdit, wrapped anywhere at its width, selectable
// by the keyboard and the mouse; it reports the focus and the keys to the form library, which
// gives Tab and Esc their meaning. Used inside the Qt widgetset only.
#pragma once

#include <QPlainTextEdit>

#include "formlib/Widgetset.h"

class QEvent;
class QFocusEvent;

class MemoWidget final : public QPlainTextEdit {
 public:
  MemoWidget(QWidget* parent, widgetset::FocusableEvents& events);

  widgetset::FocusableEvents& Events() const { return events_; }

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  widgetset::FocusableEvents& events_;
};
