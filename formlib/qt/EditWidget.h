// The Qt widget of an edit field: it reports the focus, the keys, the user's changes of its text
// and its pastes to the form library. Used inside the Qt widgetset only.
#pragma once

#include <QLineEdit>

#include "formlib/Widgetset.h"

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QPaintEvent;

class EditWidget final : public QLineEdit {
 public:
  EditWidget(QWidget* parent, widgetset::EditEvents& events);

  widgetset::EditEvents& Events() const { return events_; }

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // The text as the line edit draws it, inside the sunken border that the field draws itself.
  void paintEvent(QPaintEvent* event) override;

 private:
  widgetset::EditEvents& events_;
};
