// TEdit.
#include "formlib/Edit.h"

#include "formlib/Application.h"

namespace {

// Eight times the system's thin-border height of one pixel.
constexpr int kBorderAllowance = 8;

}  // namespace

TEdit::TEdit(TForm& owner) : TWinControl(owner, widgetset::ControlKind::Edit) {}

std::string TEdit::Text() const { return Peer().Text(); }

void TEdit::SetText(const std::string& text) {
  if (Peer().Text() != text) {
    Peer().SetText(text);
  }
}

void TEdit::FontChanged() {
  SetBounds(Left(), Top(), Width(),
            Application->Widgetset().TextCellHeight(Font()) + kBorderAllowance);
}

void TEdit::Entered(widgetset::FocusReason reason) {
  if (reason != widgetset::FocusReason::Mouse) {
    Peer().SelectAll();
  }
}

void TEdit::TextChanged() { Dispatch(OnChange); }
