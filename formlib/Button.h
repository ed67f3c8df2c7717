// TButton: a push button with a click event; while it has the focus it looks like the default
// button and answers Enter.
#pragma once

#include <string>

#include "formlib/Control.h"

class ButtonWidget;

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

  ButtonWidget* button_;
};
