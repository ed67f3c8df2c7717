// The Qt widget of an edit field: it selects its whole text when the focus enters it other than
// by the mouse, and Up and Down move the caret as in any one-line field. Used inside the form
// library only.
#pragma once

#include <QLineEdit>
#include <functional>

class QFocusEvent;
class QKeyEvent;
class QPaintEvent;

class EditWidget final : public QLineEdit {
 public:
  explicit EditWidget(QWidget* parent);

  // Asked when the field receives the focus: true when the focus enters it from elsewhere or as
  // its window first opens, false when the focus comes back to it with its window.
  std::function<bool()> onFocusIn;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The text as the line edit draws it, inside the sunken border that the field draws itself.
  void paintEvent(QPaintEvent* event) override;
};
