// TEdit: a single-line edit field with a change event. Its height follows its font, and entering
// it by the keyboard selects its whole text.
#pragma once

#include <string>

#include "formlib/Control.h"

class TEdit final : public TWinControl {
 public:
  explicit TEdit(TForm& owner);

  std::string Text() const;
  // Replaces the text whole; writing the text that the field already shows changes nothing.
  void SetText(const std::string& text);

  // Every change of the text: typing, deleting, pasting, cutting, undoing, SetText.
  TNotifyEvent OnChange;

 private:
  // The font's line height plus the sunken border's allowance of eight thin-border heights.
  void FontChanged() override;
  // AutoSelect: entered other than by the mouse, the field selects its whole text; by the mouse,
  // the caret goes where the click was.
  void Entered(widgetset::FocusReason reason) override;
  void TextChanged() override;
};
