// TButton: a push button with a click event.
#pragma once

#include <string>

#include "formlib/Control.h"

class QPushButton;

class TButton final : public TWinControl {
 public:
  explicit TButton(TForm& owner);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // A mouse click, or Space while the button has the focus.
  TNotifyEvent OnClick;

 private:
  QPushButton* button_;
};
