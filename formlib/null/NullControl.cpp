// The null widgetset's controls: what the form library set on them, the focus, and a label's and a
// button's own behaviour.
#include "formlib/null/NullControl.h"

#include <algorithm>
#include <cstdlib>

#include "formlib/null/NullApplication.h"
#include "formlib/null/NullForm.h"
#include "formlib/null/Utf8Characters.h"

namespace nullwidgetset {

using widgetset::FocusReason;

// Holds the state common to the simulated controls and turns mouse clicks and focus requests into
// changes of the application's focus and events to the form library. A control enters its form's
// two lists on construction and leaves them on destruction, so the form and its application must
// outlive it. A click first passes ReachByMouse, which activates the window and moves the focus,
// and then runs the kind's own Clicked. The focus itself is kept in the application, while the
// form remembers the control to return to.
NullControl::NullControl(NullForm& form) : form_(form) {
  form_.controls_.push_back(this);
  form_.stacking_.push_back(this);
}

NullControl::~NullControl() {
  form_.application_.Forget(*this);
  std::erase(form_.controls_, this);
  std::erase(form_.stacking_, this);
  if (form_.windowFocus_ == this) {
    form_.windowFocus_ = nullptr;
  }
}

std::string NullControl::Text() const { return Utf8Of(text_); }

int NullControl::SelectionStart() const { return std::min(anchor_, caret_); }

int NullControl::SelectionLength() const { return std::abs(caret_ - anchor_); }

// Cuts by characters before converting, so a multibyte UTF-8 sequence is never split. With the
// anchor at 5 and the caret at 2 it takes three characters from index 2.
std::string NullControl::SelectedText() const {
  return Utf8Of(std::u32string_view(text_).substr(static_cast<std::size_t>(SelectionStart()),
                                                  static_cast<std::size_t>(SelectionLength())));
}

bool NullControl::Focused() const { return form_.application_.focused_ == this; }

bool NullControl::FormTakesInput() const { return form_.application_.TakesInput(form_); }

NullApplication& NullControl::Desktop() const { return form_.application_; }

bool NullControl::ReachByMouse() {
  NullApplication& application = form_.application_;
  if (!application.TakesInput(form_) || !visible_ || !enabled_) {
    return false;
  }
  application.CloseMenu();
  // Activation comes first and may give the focus back to the remembered control, reported as
  // Activation. If that is the clicked control, GiveFocus then sends no second report with Mouse.
  if (!form_.Active()) {
    application.ActivateForm(form_);
  }
  if (CanTakeFocus()) {
    // The cast throws std::bad_cast for a control that is no NullFocusable, so a kind that answers
    // true to CanTakeFocus must derive from it.
    application.GiveFocus(dynamic_cast<NullFocusable&>(*this), FocusReason::Mouse);
  }
  return true;
}

bool NullControl::MouseClick(std::optional<TPoint> at) {
  if (!ReachByMouse()) {
    return false;
  }
  Clicked(at);
  return true;
}

bool NullControl::RightClick() {
  if (!ReachByMouse()) {
    return false;
  }
  RightClicked();
  return true;
}

void NullControl::SetVisible(bool visible) {
  visible_ = visible;
  // Only the live focus is dropped; the form still remembers the control and can return to it once
  // it is visible again.
  if (!visible && Focused()) {
    form_.application_.focused_ = nullptr;
  }
}

void NullControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled && Focused()) {
    form_.application_.focused_ = nullptr;
  }
}

void NullControl::SetColors(widgetset::Rgb background, widgetset::Rgb text) {
  background_ = background;
  textColor_ = text;
}

void NullFocusable::SetFocus(FocusReason reason) {
  if (!CanTakeFocus()) {
    return;
  }
  if (form_.Active()) {
    form_.application_.GiveFocus(*this, reason);
  } else {
    // In an inactive window the request is only remembered. FocusEntered follows when the window
    // is activated, with Activation as its reason.
    form_.windowFocus_ = this;
  }
}

void NullFocusable::FocusEntered(FocusReason reason) {
  lastFocusReason_ = reason;
  events_.FocusEntered(reason);
}

void NullLabel::SetText(const std::string& text) { text_ = CharactersOf(text); }

void NullLabel::SendToBack() {
  // The front of the list is the back of the stacking order; controls_ keeps the order of
  // creation.
  std::erase(form_.stacking_, this);
  form_.stacking_.insert(form_.stacking_.begin(), this);
}

void NullButton::SetText(const std::string& caption) { text_ = CharactersOf(caption); }

void NullButton::Click() {
  if (Enabled()) {
    events_.Clicked();
  }
}

void NullButton::Clicked(std::optional<TPoint> /*at*/) {
  // Asked again because the activation and focus handlers run by ReachByMouse may have opened a
  // message box or disabled the window.
  if (FormTakesInput()) {
    Click();
  }
}

void NullButton::ActOnKey(Key key, widgetset::Modifiers /*modifiers*/) {
  if (key == Key::Space) {
    events_.Clicked();
  }
}

}  // namespace nullwidgetset
