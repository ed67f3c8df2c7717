// The null widgetset's edit field: its text, caret and selection as a plain single-line edit
// keeps them, and the user's editing keys, typing and pastes. See formlib/null/NullWidgetset.h.
#pragma once

#include <string>

#include "formlib/Widgetset.h"
#include "formlib/null/NullControl.h"

namespace nullwidgetset {

class NullEdit final : public NullFocusable, public widgetset::EditPeer {
 public:
  NullEdit(NullForm& form, widgetset::EditEvents& events)
      : NullFocusable(form, events), events_(events) {}

  std::string Text() const override { return NullControl::Text(); }
  void SetText(const std::string& text) override;
  void SelectAll() override;
  void MoveCaret(int characters, bool extendSelection) override;

 private:
  // The caret goes to the end of the text.
  void Clicked() override;
  void ActOnKey(Key key, widgetset::Modifiers modifiers) override;
  void Typed(char32_t character) override { ReplaceSelection(std::u32string(1, character)); }
  bool Pasted(const std::string& offered) override;
  void ReplaceSelection(const std::u32string& inserted);
  void PlaceCaret(int position, bool extendSelection);

  widgetset::EditEvents& events_;
};

}  // namespace nullwidgetset
