// TButton: a push button with a click event; while it has the focus it looks like the default
// button and answers Enter, and the arrow keys move the focus through the tab cycle.
#pragma once

#include <string>

#include "formlib/Control.h"

class TButton final : public TWinControl {
 public:
  explicit TButton(TForm& owner);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // A mouse click, or Space or Enter while the button has the focus.
  TNotifyEvent OnClick;

 private:
  // The heavier border of the default button goes with the focus.
  void ActiveChanged(bool active) override;
  // Enter without Shift, Ctrl or Alt presses the button; Right and Down move the focus forward,
  // Left and Up backward. Neither Default nor Cancel: Esc presses nothing.
  bool KeyPressed(widgetset::Key key, widgetset::Modifiers modifiers) override;
  void Clicked() override;
};
