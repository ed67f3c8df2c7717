// The Qt widget of a button: it reports the focus, the keys and the clicks to the form library,
// which gives Enter, Tab and the arrow keys their meaning. Used inside the Qt widgetset only.
#pragma once

#include <QPushButton>

#include "formlib/Widgetset.h"

class QEvent;
class QFocusEvent;

class ButtonWidget final : public QPushButton {
 public:
  ButtonWidget(QWidget* parent, widgetset::ButtonEvents& events);

  widgetset::ButtonEvents& Events() const { return events_; }

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  widgetset::ButtonEvents& events_;
};
