// TEdit.
#include "formlib/Edit.h"

#include "formlib/Application.h"
#include "formlib/Resolved.h"
#include "formlib/SingleLine.h"

namespace {

// Eight times the system's thin-border height of one pixel.
constexpr int kBorderAllowance = 8;

}  // namespace

TEdit::TEdit(TForm& owner) : TWinControl(owner, widgetset::ControlKind::Edit) {}

std::string TEdit::Text() const { return Peer().Text(); }

void TEdit::SetText(const std::string& text) {
  // The peer takes the text first and the change is reported after it, so a handler of OnChange
  // that calls Text() reads the new text.
  if (Peer().Text() != text) {
    Peer().SetText(text);
    TextChanged();
  }
}

void TEdit::FontChanged() {
  // Only the height is replaced: a cell height of 13 gives 13 + 8 = 21 pixels, whatever height was
  // set before the font changed.
  SetBounds(Left(), Top(), Width(),
            Application->Widgetset().TextCellHeight(Resolved(Font())) + kBorderAllowance);
}

void TEdit::Entered(widgetset::FocusReason reason) {
  if (reason != widgetset::FocusReason::Mouse) {
    Peer().SelectAll();
  }
}

bool TEdit::KeyPressed(widgetset::Key key, widgetset::Modifiers modifiers) {
  using widgetset::Key;
  // Shift is not tested here because it only extends the selection; an arrow with Ctrl or Alt goes
  // to the base class.
  if ((key != Key::Up && key != Key::Down) || modifiers.ctrl || modifiers.alt) {
    return TWinControl::KeyPressed(key, modifiers);
  }
  Peer().MoveCaret(key == Key::Up ? -1 : 1, modifiers.shift);
  return true;
}

void TEdit::TextChanged() { Dispatch(OnChange); }

std::string TEdit::PastedText(const std::string& offered) { return FirstLine(offered); }
