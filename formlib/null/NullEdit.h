// The null widgetset's edit field: its text, caret and selection as a plain single-line edit
// keeps them, and the user's editing keys, typing and pastes. See formlib/null/NullWidgetset.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
  void SetMenuItems(const std::vector<std::string>& captions) override { menuItems_ = captions; }

  // The field's context menu: its own items, then the form library's.
  static constexpr const char* kOwnMenuItems[] = {"Copy", "Select All"};
  // The user chooses the item of the field's open menu that has that caption.
  void ChooseMenuItem(const std::string& caption);

 private:
  // The caret goes before the character under the point, or to the end of the text.
  void Clicked(std::optional<TPoint> at) override;
  // Opens the field's context menu.
  void RightClicked() override;
  void OpenMenu();
  void ActOnKey(Key key, widgetset::Modifiers modifiers) override;
  void Typed(char32_t character) override { ReplaceSelection(std::u32string(1, character)); }
  bool Pasted(const std::string& offered) override;
  void ReplaceSelection(const std::u32string& inserted);
  void PlaceCaret(int position, bool extendSelection);

  widgetset::EditEvents& events_;
  std::vector<std::string> menuItems_;
};

}  // namespace nullwidgetset
