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
  EditWidget(QWidget* parent, widgetset::ControlEvents& events);

  widgetset::ControlEvents& Events() const { return events_; }
  // The program's own change of the text: the form library reports it itself.
  void SetTextUnreported(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // The text as the line edit draws it, inside the sunken border that the field draws itself.
  void paintEvent(QPaintEvent* event) override;

 private:
  widgetset::ControlEvents& events_;
  bool settingText_ = false;
};
