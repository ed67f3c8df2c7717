// The Qt widget of a button: Enter without Shift, Ctrl or Alt presses it as Space does, and the
// arrow keys move the focus through the form's tab order. Used inside the form library only.
#pragma once

#include <QPushButton>
#include <functional>

class QFocusEvent;
class QKeyEvent;

class ButtonWidget final : public QPushButton {
 public:
  explicit ButtonWidget(QWidget* parent);

  // Called when the button receives the focus.
  std::function<void()> onFocusIn;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
