// The null widgetset's read-only text of many lines: its text, caret and selection, and the keys
// that select and copy in it. See formlib/null/NullWidgetset.h.
#pragma once

#include <string>

#include "formlib/Widgetset.h"
#include "formlib/null/NullControl.h"

namespace nullwidgetset {

class NullMemo final : public NullFocusable, public widgetset::MemoPeer {
 public:
  NullMemo(NullForm& form, widgetset::FocusableEvents& events) : NullFocusable(form, events) {}

  std::string Text() const override { return NullControl::Text(); }
  void SetText(const std::string& text) override;

 private:
  // Left, Right, Home and End move the caret (Shift extends the selection), Ctrl+A selects all,
  // Ctrl+C copies the selection; nothing changes the text.
  void ActOnKey(Key key, widgetset::Modifiers modifiers) override;
  void PlaceCaret(int position, bool extendSelection);
};

}  // namespace nullwidgetset
