// The Qt widget of a button: it reports the focus and the keys to the form library, which gives
// Enter, Tab and the arrow keys their meaning. Used inside the Qt widgetset only.
#pragma once

#include <QPushButton>

#include "formlib/Widgetset.h"

class QEvent;
class QFocusEvent;
class QKeyEvent;

class ButtonWidget final : public QPushButton {
 public:
  ButtonWidget(QWidget* parent, widgetset::ControlEvents& events);

  widgetset::ControlEvents& Events() const { return events_; }

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // Enter is the form library's alone: Qt's push button would take it as the default button's.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  widgetset::ControlEvents& events_;
};
