// The Qt widget of an edit field: it reports the focus, the keys and the changes of its text to
// the form library; Up and Down move the caret as in any one-line field. Used inside the Qt
// widgetset only.
#pragma once

#include <QLineEdit>

#include "formlib/Widgetset.h"

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QPaintEvent;

class EditWidget final : public QLineEdit {
 public:
  EditWidget(QWidget* parent, widgetset::ControlEvents& events);

  widgetset::ControlEvents& Events() const { return events_; }

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The text as the line edit draws it, inside the sunken border that the field draws itself.
  void paintEvent(QPaintEvent* event) override;

 private:
  widgetset::ControlEvents& events_;
};
