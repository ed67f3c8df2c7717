// TEdit: a single-line edit field with a change event.
#pragma once

#include <string>

#include "formlib/Control.h"

class QLineEdit;

class TEdit final : public TWinControl {
 public:
  explicit TEdit(TForm& owner);

  std::string Text() const;
  // Replaces the text whole; writing the text that the field already shows changes nothing.
  void SetText(const std::string& text);

  // Every change of the text: typing, deleting, pasting, cutting, undoing, SetText.
  TNotifyEvent OnChange;

 private:
  QLineEdit* edit_;
};
