// TButton.
#include "formlib/Button.h"

#include "formlib/ErrorGuard.h"
#include "formlib/Form.h"

// Passes caption, look and presses on to the peer, which holds the caption, so no copy here can go
// stale. Keys the button does not take itself fall to TWinControl, which handles Tab.
TButton::TButton(TForm& owner) : TWinControl(owner, widgetset::ControlKind::Button) {}

std::string TButton::Caption() const { return Peer().Text(); }

void TButton::SetCaption(const std::string& caption) { Peer().SetText(caption); }

void TButton::ActiveChanged(bool active) { Peer().SetDefaultLook(active); }

bool TButton::KeyPressed(widgetset::Key key, widgetset::Modifiers modifiers) {
  using widgetset::Key;
  switch (key) {
    case Key::Enter:
      // With a modifier, Enter is reported as not handled without asking the base class.
      if (modifiers.shift || modifiers.ctrl || modifiers.alt) {
        return false;
      }
      Peer().Click();
      return true;
    case Key::Right:
    case Key::Down:
    case Key::Left:
    case Key::Up: {
      const bool forward = key == Key::Right || key == Key::Down;
      RunGuarded(&Owner(), [&] { Owner().SelectNext(*this, forward); });
      return true;
    }
    default:
      return TWinControl::KeyPressed(key, modifiers);
  }
}

void TButton::Clicked() { Dispatch(OnClick); }
