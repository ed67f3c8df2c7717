// The null widgetset's controls: what the form library set on them, and an edit field's text,
// caret and selection as a plain single-line edit keeps them.
#include "formlib/null/NullControl.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "formlib/null/NullApplication.h"
#include "formlib/null/NullForm.h"
#include "formlib/null/Utf8Characters.h"

namespace nullwidgetset {

using widgetset::ControlKind;
using widgetset::FocusReason;

// Keeps a control's state in memory and turns a user's clicks and keys into reports through
// events_. Clicks and keys at an edit field end in PlaceCaret or ReplaceSelection, and ChangeText
// reports the result, while SetText changes the text silently. text_ holds one element per
// character, so caret_ and anchor_ index it directly and UTF-8 appears only at the interface.
// Focus is not stored here: the application holds the focused control, and the form remembers one
// for when it becomes active. The form lists its controls by plain pointer, so it must outlive
// them.
NullControl::NullControl(NullForm& form, ControlKind kind, widgetset::ControlEvents& events)
    : form_(form), kind_(kind), events_(events) {
  form_.controls_.push_back(this);
  form_.stacking_.push_back(this);
}

// Every plain pointer to this control has to go: in the application, in the form's two lists, in
// labels that name it and in the form's remembered focus. The control leaves controls_ before the
// loop, so only the remaining ones are asked to forget it.
NullControl::~NullControl() {
  form_.application_.Forget(*this);
  std::erase(form_.controls_, this);
  std::erase(form_.stacking_, this);
  for (NullControl* control : form_.controls_) {
    control->Forget(*this);
  }
  if (form_.windowFocus_ == this) {
    form_.windowFocus_ = nullptr;
  }
}

void NullControl::Forget(const NullControl& control) {
  if (labelFor_ == &control) {
    labelFor_ = nullptr;
  }
}

// The anchor may lie on either side of the caret: anchor 5 and caret 2 give start 2 and length 3.
int NullControl::SelectionStart() const { return std::min(anchor_, caret_); }

int NullControl::SelectionLength() const { return std::abs(caret_ - anchor_); }

std::string NullControl::SelectedText() const {
  return Utf8Of(std::u32string_view(text_).substr(static_cast<std::size_t>(SelectionStart()),
                                                  static_cast<std::size_t>(SelectionLength())));
}

bool NullControl::Focused() const { return form_.application_.focused_ == this; }

bool NullControl::CanTakeFocus() const {
  return kind_ != ControlKind::Label && visible_ && enabled_;
}

// True means the click reached the control, even a label, which takes no focus and reports
// nothing.
bool NullControl::MouseClick() {
  NullApplication& application = form_.application_;
  if (!application.TakesInput(form_) || !visible_ || !enabled_) {
    return false;
  }
  if (!form_.Active()) {
    application.ActivateForm(form_);
  }
  // Activation and focus changes report to the form library, which may hide or disable controls or
  // open a message box in answer. That is why the conditions are tested again here and before the
  // button's press.
  if (CanTakeFocus()) {
    application.GiveFocus(*this, FocusReason::Mouse);
  }
  if (kind_ == ControlKind::Edit) {
    PlaceCaret(static_cast<int>(text_.size()), false);
  } else if (kind_ == ControlKind::Button && enabled_ && application.TakesInput(form_)) {
    events_.Clicked();
  }
  return true;
}

// Hiding drops the focus without a report and without choosing a successor; showing the control
// again does not bring it back.
void NullControl::SetVisible(bool visible) {
  visible_ = visible;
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

// The front of stacking_ is the bottom. Erasing first keeps the control in the list once.
void NullControl::SendToBack() {
  std::erase(form_.stacking_, this);
  form_.stacking_.insert(form_.stacking_.begin(), this);
}

void NullControl::SetColors(widgetset::Rgb background, widgetset::Rgb text) {
  background_ = background;
  textColor_ = text;
}

std::string NullControl::Text() const { return Utf8Of(text_); }

void NullControl::SetText(const std::string& text) {
  std::u32string characters = CharactersOf(text);
  // Equal text returns early, so setting the same text again keeps the caret and selection where
  // they are.
  if (characters == text_) {
    return;
  }
  // A text set from the program leaves the caret at its end, and the form library reports it.
  caret_ = anchor_ = static_cast<int>(characters.size());
  text_ = std::move(characters);
}

void NullControl::SetFocus(FocusReason reason) {
  if (!CanTakeFocus()) {
    return;
  }
  if (form_.Active()) {
    form_.application_.GiveFocus(*this, reason);
  } else {
    // An inactive window cannot hold the focus, so the request waits in the form; a later request
    // replaces both the control and the reason.
    form_.windowFocus_ = this;
    form_.pendingReason_ = reason;
  }
}

void NullControl::SelectAll() {
  if (kind_ == ControlKind::Edit) {
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
  }
}

void NullControl::MoveCaret(int characters, bool extendSelection) {
  if (kind_ == ControlKind::Edit) {
    // A move past either end stops there: caret 3 in a text of 5 characters moved by 4 lands on 5.
    PlaceCaret(std::clamp(caret_ + characters, 0, static_cast<int>(text_.size())), extendSelection);
  }
}

// The program's press: unlike MouseClick it neither activates the window nor moves the focus.
void NullControl::Click() {
  if (kind_ == ControlKind::Button && enabled_) {
    events_.Clicked();
  }
}

void NullControl::SetLabelFor(widgetset::ControlPeer& control) {
  if (kind_ == ControlKind::Label) {
    // The cast requires a peer made by this widgetset.
    labelFor_ = &static_cast<NullControl&>(control);
  }
}

void NullControl::FocusEntered(FocusReason reason) {
  lastFocusReason_ = reason;
  events_.FocusEntered(reason);
}

void NullControl::ActOnKey(Key key, widgetset::Modifiers modifiers) {
  if (kind_ == ControlKind::Button) {
    if (key == Key::Space) {
      events_.Clicked();
    }
    return;
  }
  if (kind_ != ControlKind::Edit) {
    return;
  }
  const int end = static_cast<int>(text_.size());
  const bool extend = modifiers.shift;
  switch (key) {
    case Key::Left:
      // Without Shift, a selection collapses to its left edge instead of moving the caret by one:
      // anchor 2 and caret 5 give 2. With Shift the caret goes to 4 and the anchor stays at 2.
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
      // With nothing selected, the character before the caret becomes the selection: caret 3 sets
      // anchor 2, and the replacement leaves the caret at 2. At the start of the text nothing
      // changes or is reported.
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
    default:
      return;
  }
}

// Replaces characters 1 and 2 of "abcd" with "X" to give "aXd" and caret 2. It edits a copy so
// that the old text is still there to compare with.
void NullControl::ReplaceSelection(const std::u32string& inserted) {
  const int start = SelectionStart();
  std::u32string text = text_;
  text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(SelectionLength()),
               inserted);
  caret_ = anchor_ = start + static_cast<int>(inserted.size());
  // Replacing a selection with identical text moves the caret but reports no change.
  if (text != text_) {
    ChangeText(std::move(text));
  }
}

// Does not clamp, so callers pass a position from 0 to the text's length. Leaving the anchor
// behind is what extends a selection.
void NullControl::PlaceCaret(int position, bool extendSelection) {
  caret_ = position;
  if (!extendSelection) {
    anchor_ = position;
  }
}

void NullControl::ChangeText(std::u32string text) {
  text_ = std::move(text);
  // Both ends are brought within the new text before the report, so a handler that reads the
  // selection finds valid positions.
  caret_ = std::min(caret_, static_cast<int>(text_.size()));
  anchor_ = std::min(anchor_, static_cast<int>(text_.size()));
  if (kind_ == ControlKind::Edit) {
    events_.TextChanged();
  }
}

}  // namespace nullwidgetset
