// The common base of the window's controls.
#include "formlib/Control.h"

#include "formlib/ErrorGuard.h"
#include "formlib/HSplitCursor.h"
#include "formlib/Resolved.h"

// Keeps each control's state beside its native peer: a setter stores the value, then passes it on,
// and a change of bounds or visibility also has the form renew its scroll range. Events run the
// other way, from the peer through the error guard to the virtual hooks. Peer() is pure virtual
// here, so this constructor cannot use it.
TControl::TControl(TControlSite& site) : site_(site) {}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  bounds_ = {left, top, width, height};
  Peer().SetBounds(bounds_);
  site_.UpdateScrollExtent();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  Peer().SetVisible(visible);
  site_.UpdateScrollExtent();
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Peer().SetEnabled(enabled);
}

void TControl::SetColor(TColor color) {
  color_ = color;
  ShowColors();
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  Peer().SetFont(Resolved(font));
  // The font carries the text colour, so a new font means new colours on the peer as well.
  ShowColors();
  FontChanged();
}

void TControl::ShowColors() {
  const widgetset::WidgetsetApplication& desktop = site_.Desktop();
  Peer().SetColors(Resolved(color_, desktop), Resolved(font_.Color, desktop));
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  Peer().SetCursor(cursor, PictureOf(cursor));
}

void TControl::SetAccessibleName(const std::string& name) { Peer().SetAccessibleName(name); }

void TControl::Guarded(const std::function<void()>& handler) const {
  RunGuarded(site_.ErrorSender(), handler);
}

void TControl::Dispatch(const TNotifyEvent& handler) {
  if (handler) {
    handler(this);
  }
}

TWinControl::TWinControl(TControlSite& site) : TControl(site) {}

void TWinControl::SetFocus(widgetset::FocusReason reason) {
  // The form must know the reason before the peer moves the focus, because FocusArrived looks it
  // up when the peer reports the arrival.
  Site().NoteFocusRequest(*this, reason);
  Peer().SetFocus(reason);
}

void TWinControl::FocusEntered(widgetset::FocusReason reported) noexcept {
  Guarded([&] {
    if (const std::optional<widgetset::FocusReason> reason = Site().FocusArrived(*this, reported)) {
      Entered(*reason);
    }
  });
}

bool TWinControl::KeyPressed(widgetset::Key key, widgetset::Modifiers modifiers) noexcept {
  // Stays false when KeyDown throws, so a key whose handling failed is reported as not handled.
  bool handled = false;
  Guarded([&] { handled = KeyDown(key, modifiers); });
  return handled;
}

bool TWinControl::KeyDown(widgetset::Key key, widgetset::Modifiers modifiers) {
  if (modifiers.ctrl || modifiers.alt) {
    return false;
  }
  // Shift+Esc fails this test and the Tab test below, so it returns false.
  if (key == widgetset::Key::Escape && !modifiers.shift) {
    return Site().PressCancelButton();
  }
  if (key != widgetset::Key::Tab) {
    return false;
  }
  Site().SelectNext(*this, !modifiers.shift);
  return true;
}
