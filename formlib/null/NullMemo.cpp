// The null widgetset's read-only text of many lines.
#include "formlib/null/NullMemo.h"

#include <algorithm>

#include "formlib/null/NullApplication.h"
#include "formlib/null/Utf8Characters.h"

namespace nullwidgetset {

// Caret and anchor are indices into the characters, from 0 to the text's size; both return to 0
// because their old places could lie past the end of a shorter text.
void NullMemo::SetText(const std::string& text) {
  text_ = CharactersOf(text);
  caret_ = anchor_ = 0;
}

void NullMemo::ActOnKey(Key key, widgetset::Modifiers modifiers) {
  const int end = static_cast<int>(text_.size());
  switch (key) {
    case Key::Left:
      PlaceCaret(std::max(caret_ - 1, 0), modifiers.shift);
      return;
    case Key::Right:
      PlaceCaret(std::min(caret_ + 1, end), modifiers.shift);
      return;
    case Key::Home:
      PlaceCaret(0, modifiers.shift);
      return;
    case Key::End:
      PlaceCaret(end, modifiers.shift);
      return;
    case Key::A:
      // With the caret at the end, a following Shift+Left shortens the selection from its end.
      if (modifiers.ctrl) {
        anchor_ = 0;
        caret_ = end;
      }
      return;
    case Key::C:
      if (modifiers.ctrl && SelectionLength() > 0) {
        Desktop().SetClipboardText(SelectedText());
      }
      return;
    default:
      return;
  }
}

// Shift leaves the anchor behind: from 2, Shift+Right twice gives anchor 2, caret 4; a plain Left
// then sets both to 3.
void NullMemo::PlaceCaret(int position, bool extendSelection) {
  caret_ = position;
  if (!extendSelection) {
    anchor_ = position;
  }
}

}  // namespace nullwidgetset
