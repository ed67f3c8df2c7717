// TButton.
#include "formlib/Button.h"

#include "formlib/Form.h"

// Passes the button's caption, look and key presses to its native peer, and brings the peer's
// click back to OnClick through the error guard.
TButton::TButton(TForm& owner)
    : TWinControl(owner.Site()), peer_(owner.Peer().CreateButton(*this)) {}

void TButton::SetCaption(const std::string& caption) {
  peer_->SetText(caption);
  caption_ = caption;
}

void TButton::ActiveChanged(bool active) { peer_->SetDefaultLook(active); }

bool TButton::KeyDown(widgetset::Key key, widgetset::Modifiers modifiers) {
  using widgetset::Key;
  switch (key) {
    case Key::Enter:
      if (!modifiers.shift && !modifiers.ctrl && !modifiers.alt) {
        peer_->Click();
      }
      // Enter counts as handled even with a modifier held: Ctrl+Enter presses nothing and does not
      // reach TWinControl::KeyDown.
      return true;
    case Key::Right:
    case Key::Down:
    case Key::Left:
    case Key::Up:
      Site().SelectNext(*this, key == Key::Right || key == Key::Down);
      return true;
    default:
      return TWinControl::KeyDown(key, modifiers);
  }
}

void TButton::Clicked() noexcept {
  Guarded([&] { Dispatch(OnClick); });
}
