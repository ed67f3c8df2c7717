// TEdit.
#include "formlib/Edit.h"

#include <cstddef>
#include <utility>

#include "formlib/Application.h"
#include "formlib/Form.h"
#include "formlib/Resolved.h"
#include "formlib/SingleLine.h"

namespace {

// Eight times the system's thin-border height of one pixel.
constexpr int kBorderAllowance = 8;

}  // namespace

TEdit::TEdit(TForm& owner) : TWinControl(owner.Site()), peer_(owner.Peer().CreateEdit(*this)) {}

std::string TEdit::Text() const { return peer_->Text(); }

void TEdit::SetText(const std::string& text) {
  // Setting the text already shown raises no OnChange.
  if (peer_->Text() == text) {
    return;
  }
  // While the flag is set, TextChanged ignores the peer's reports, so one SetText raises OnChange
  // once, from the dispatch below.
  settingText_ = true;
  peer_->SetText(text);
  settingText_ = false;
  Guarded([&] { Dispatch(OnChange); });
}

void TEdit::FontChanged() {
  // Only the height follows the font: a text cell of 16 pixels gives an edit 24 high. Application
  // must exist by now.
  SetBounds(Left(), Top(), Width(),
            Application->Widgetset().TextCellHeight(Resolved(Font())) + kBorderAllowance);
}

void TEdit::Entered(widgetset::FocusReason reason) {
  if (reason != widgetset::FocusReason::Mouse) {
    peer_->SelectAll();
  }
}

bool TEdit::KeyDown(widgetset::Key key, widgetset::Modifiers modifiers) {
  using widgetset::Key;
  if ((key != Key::Up && key != Key::Down) || modifiers.ctrl || modifiers.alt) {
    return TWinControl::KeyDown(key, modifiers);
  }
  // Up and Down move the caret by one place, -1 or 1, and Shift is passed on with the step.
  peer_->MoveCaret(key == Key::Up ? -1 : 1, modifiers.shift);
  return true;
}

void TEdit::TextChanged() noexcept {
  if (!settingText_) {
    Guarded([&] { Dispatch(OnChange); });
  }
}

void TEdit::SetMenuItems(std::vector<TMenuItem> items) {
  // The items are kept even where the widgetset shows no context menus.
  menuItems_ = std::move(items);
  if (Application->Widgetset().Supports().contextMenus) {
    peer_->SetMenuItems(CaptionsOf(menuItems_));
  }
}

void TEdit::MenuItemChosen(int index) noexcept {
  Guarded([&] {
    // The sign is tested before the cast, which would turn -1 into a huge index. With two items, 0
    // and 1 are dispatched and 2 is ignored.
    if (index >= 0 && static_cast<std::size_t>(index) < menuItems_.size()) {
      // A copy: the handler may set the items anew.
      const TNotifyEvent handler = menuItems_[static_cast<std::size_t>(index)].onClick;
      Dispatch(handler);
    }
  });
}

std::string TEdit::PastedText(const std::string& offered) noexcept {
  // Stays empty when FirstLine throws, so nothing is inserted then.
  std::string inserted;
  Guarded([&] { inserted = FirstLine(offered); });
  return inserted;
}
