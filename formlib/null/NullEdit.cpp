// The null widgetset's edit field, as a plain single-line edit keeps its text, caret and
// selection.
#include "formlib/null/NullEdit.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "formlib/null/NullApplication.h"
#include "formlib/null/Utf8Characters.h"

namespace nullwidgetset {

// Edits a single line of text held as UTF-32, so that the caret and the anchor count characters,
// not bytes. Typing, pastes, Space, Backspace and Delete all end in ReplaceSelection, which is the
// one place that reports TextChanged; moves end in PlaceCaret. Both positions must stay between 0
// and the length of the text.
void NullEdit::SetText(const std::string& text) {
  std::u32string characters = CharactersOf(text);
  // Setting the same text again keeps the user's caret and selection.
  if (characters == text_) {
    return;
  }
  // A text set from the program leaves the caret at its end, and the form library reports it.
  caret_ = anchor_ = static_cast<int>(characters.size());
  text_ = std::move(characters);
}

void NullEdit::SelectAll() {
  // With the anchor at the start and the caret at the end, a following Shift+Left shortens the
  // selection from its end.
  anchor_ = 0;
  caret_ = static_cast<int>(text_.size());
}

void NullEdit::MoveCaret(int characters, bool extendSelection) {
  PlaceCaret(std::clamp(caret_ + characters, 0, static_cast<int>(text_.size())), extendSelection);
}

void NullEdit::Clicked(std::optional<TPoint> at) {
  const int end = static_cast<int>(text_.size());
  // Takes a character as half the font's height wide, and at least 1 to keep the division valid.
  // At height 16 a click at X 25 puts the caret at 25 / 8 = 3.
  const int characterWidth = std::max(Font().PixelHeight / 2, 1);
  PlaceCaret(at ? std::clamp(at->X / characterWidth, 0, end) : end, false);
}

void NullEdit::RightClicked() { OpenMenu(); }

void NullEdit::OpenMenu() {
  std::vector<std::string> items(std::begin(kOwnMenuItems), std::end(kOwnMenuItems));
  items.insert(items.end(), menuItems_.begin(), menuItems_.end());
  Desktop().OpenMenu(*this, std::move(items));
}

void NullEdit::ChooseMenuItem(const std::string& caption) {
  // Closed before the choice is acted on, so a handler finds no menu in the way of its keys.
  Desktop().CloseMenu();
  if (caption == "Copy") {
    Desktop().SetClipboardText(SelectedText());
  } else if (caption == "Select All") {
    SelectAll();
  }
  for (std::size_t item = 0; item < menuItems_.size(); ++item) {
    if (menuItems_[item] == caption) {
      // The index counts the form library's items alone: the first one, third in the open menu, is
      // reported as 0.
      events_.MenuItemChosen(static_cast<int>(item));
      return;
    }
  }
}

bool NullEdit::Pasted(const std::string& offered) {
  // The form library may alter the offered text first; what it returns replaces the selection.
  ReplaceSelection(CharactersOf(events_.PastedText(offered)));
  return true;
}

void NullEdit::ActOnKey(Key key, widgetset::Modifiers modifiers) {
  const int end = static_cast<int>(text_.size());
  const bool extend = modifiers.shift;
  switch (key) {
    case Key::Left:
      // Without Shift, a selection collapses to its near edge instead of moving by one: with
      // characters 2 to 5 selected, Left goes to 2 and Right to 5.
      PlaceCaret(SelectionLength() > 0 && !extend ? SelectionStart() : std::max(caret_ - 1, 0),
                 extend);
      return;
    case Key::Right:
      PlaceCaret(SelectionLength() > 0 && !extend ? SelectionStart() + SelectionLength()
                                                  : std::min(caret_ + 1, end),
                 extend);
      return;
    case Key::Home:
      PlaceCaret(0, extend);
      return;
    case Key::End:
      PlaceCaret(end, extend);
      return;
    case Key::Backspace:
      // Selects the character before the caret so that ReplaceSelection removes it: from caret 3
      // the anchor goes to 2, and the caret ends at 2. At the start of the text nothing changes
      // and nothing is reported.
      if (SelectionLength() == 0 && caret_ > 0) {
        anchor_ = caret_ - 1;
      }
      ReplaceSelection({});
      return;
    case Key::Delete:
      if (SelectionLength() == 0 && caret_ < end) {
        anchor_ = caret_ + 1;
      }
      ReplaceSelection({});
      return;
    case Key::Space:
      ReplaceSelection(U" ");
      return;
    case Key::Menu:
      OpenMenu();
      return;
    case Key::F10:
      if (modifiers.shift) {
        OpenMenu();
      }
      return;
    default:
      return;
  }
}

void NullEdit::ReplaceSelection(const std::u32string& inserted) {
  const int start = SelectionStart();
  std::u32string text = text_;
  text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(SelectionLength()),
               inserted);
  // Moved even if the text turns out equal: typing "a" over a selected "a" drops the selection
  // without a TextChanged.
  caret_ = anchor_ = start + static_cast<int>(inserted.size());
  if (text == text_) {
    return;
  }
  // The user's change of the text, reported.
  text_ = std::move(text);
  caret_ = std::min(caret_, static_cast<int>(text_.size()));
  anchor_ = std::min(anchor_, static_cast<int>(text_.size()));
  events_.TextChanged();
}

// Does not check the range; callers pass a position within the text. When extending, the anchor
// stays, so anchor 2 with the caret placed at 1 selects one character from index 1.
void NullEdit::PlaceCaret(int position, bool extendSelection) {
  caret_ = position;
  if (!extendSelection) {
    anchor_ = position;
  }
}

}  // namespace nullwidgetset
