// The common base of the window's controls.
#include "formlib/Control.h"

#include "formlib/Application.h"
#include "formlib/ErrorGuard.h"
#include "formlib/Form.h"
#include "formlib/Resolved.h"

// Keeps each control's properties and mirrors them to a peer that the owner form's peer creates,
// so the form's peer must exist first. Setters store the value before pushing it on. Events come
// back from the peer and run under RunGuarded with the owner form.
TControl::TControl(TForm& owner, widgetset::ControlKind kind)
    : owner_(owner), peer_(owner.Peer().CreateControl(kind, *this)) {}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  bounds_ = {left, top, width, height};
  peer_->SetBounds(bounds_);
  // Bounds and visibility both feed the form's scroll extent, so each setter refreshes it after
  // its change.
  owner_.UpdateScrollExtent();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  peer_->SetVisible(visible);
  owner_.UpdateScrollExtent();
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  peer_->SetEnabled(enabled);
}

void TControl::SetColor(TColor color) {
  color_ = color;
  ShowColors();
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  peer_->SetFont(Resolved(font));
  // The text colour is part of the font, so a new font needs the colours sent again.
  ShowColors();
  FontChanged();
}

void TControl::ShowColors() {
  // Colours are resolved against the running desktop, so Application must be set by now.
  const widgetset::WidgetsetApplication& desktop = Application->Widgetset();
  peer_->SetColors(Resolved(color_, desktop), Resolved(font_.Color, desktop));
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  peer_->SetCursor(cursor);
}

void TControl::SetAccessibleName(const std::string& name) { peer_->SetAccessibleName(name); }

void TControl::Dispatch(const TNotifyEvent& handler) {
  if (handler) {
    RunGuarded(&owner_, [&] { handler(this); });
  }
}

TWinControl::TWinControl(TForm& owner, widgetset::ControlKind kind) : TControl(owner, kind) {}

void TWinControl::SetFocus(widgetset::FocusReason reason) { Peer().SetFocus(reason); }

void TWinControl::FocusEntered(widgetset::FocusReason reason) {
  RunGuarded(&Owner(), [&] {
    // Also when the focus comes back to it: the user may have scrolled it away meanwhile.
    Owner().ScrollInView(*this);
    // Entered runs only when MakeActiveControl returns true; the scrolling above happens either
    // way.
    if (Owner().MakeActiveControl(*this)) {
      Entered(reason);
    }
  });
}

bool TWinControl::KeyPressed(widgetset::Key key, widgetset::Modifiers modifiers) {
  // Shift is left out of this test because it picks the direction: Shift+Tab goes backward.
  if (key != widgetset::Key::Tab || modifiers.ctrl || modifiers.alt) {
    return false;
  }
  RunGuarded(&Owner(), [&] { Owner().SelectNext(*this, !modifiers.shift); });
  return true;
}
