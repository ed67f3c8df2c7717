// TForm: the window's rules, on the widgetset's native window.
#include "formlib/Form.h"

#include <algorithm>
#include <utility>

#include "formlib/Application.h"
#include "formlib/Button.h"
#include "formlib/ErrorGuard.h"
#include "formlib/Resolved.h"
#include "formlib/Scaling.h"
#include "formlib/ScrollInView.h"

namespace {

std::vector<TForm*>& ExistingForms() {
  // Built on first use, so it is ready for a form created at any time.
  static std::vector<TForm*> forms;
  return forms;
}

}  // namespace

// Application must already be set, since its widgetset creates the window. The form is listed only
// after that succeeds.
TForm::TForm() : peer_(Application->Widgetset().CreateForm(*this)) {
  ExistingForms().push_back(this);
}

TForm::~TForm() {
  std::erase(ExistingForms(), this);
  // The controls go first, while the window they stand on still exists.
  activeControl_ = nullptr;
  focusRequest_.reset();
  controls_.clear();
}

// This is the live list, not a copy: creating or destroying a form while looping over it
// invalidates the iterators.
const std::vector<TForm*>& TForm::Existing() { return ExistingForms(); }

std::string TForm::Caption() const { return peer_->Caption(); }

void TForm::SetCaption(const std::string& caption) { peer_->SetCaption(caption); }

void TForm::SetBounds(int left, int top, int width, int height) {
  peer_->SetOuterBounds({left, top, width, height});
}

void TForm::SetColor(TColor color) { peer_->SetColor(Resolved(color, Application->Widgetset())); }

// The font is only stored; MeasureTextHeight reads it later, so it must be set before
// ScaleToScreen to count in the scaling.
void TForm::SetFont(const TFont& font) { font_ = font; }

bool TForm::Visible() const { return peer_->Visible(); }

void TForm::Show() {
  peer_->Show();
  // The window system may give a window shown again the focus it last had, before or after it
  // reports the activation.
  if (std::exchange(focusFromStart_, false)) {
    if (TWinControl* first = FirstInTabCycle()) {
      first->SetFocus(widgetset::FocusReason::Keyboard);
    }
  }
}

void TForm::Close() {
  if (!Closing()) {
    return;
  }
  peer_->Hide();
  if (TForm* mainForm = Application->MainForm(); mainForm != nullptr && mainForm->Visible()) {
    mainForm->Peer().ActivateWindow();
  }
}

bool TForm::Closing() {
  if (Application->MainForm() == this) {
    RequestQuit();
    return false;
  }
  if (OnClose) {
    OnClose(this);
  }
  // Shown again, the form starts from the first control of its tab cycle.
  if (TWinControl* active = std::exchange(activeControl_, nullptr)) {
    active->ActiveChanged(false);
  }
  focusFromStart_ = true;
  return true;
}

void TForm::SetSystemMenuItems(std::vector<TMenuItem> items) {
  systemMenuItems_ = std::move(items);
  if (Application->Widgetset().Supports().systemMenus) {
    peer_->SetSystemMenuItems(CaptionsOf(systemMenuItems_));
  }
}

bool TForm::PressCancelButton() {
  for (const auto& control : controls_) {
    auto* button = dynamic_cast<TButton*>(control.get());
    if (button != nullptr && button->Cancel() && button->CanFocus()) {
      button->Click();
      return true;
    }
  }
  return false;
}

void TForm::SelectNext(const TWinControl& control, bool forward) {
  // With controls A, B, C, D and the focus on B, the rotation gives C, D, A, B; going backward,
  // the reversed cycle gives A, D, C, B. The starting control always ends up last.
  std::vector<TWinControl*> cycle = TabCycle();
  if (!forward) {
    std::reverse(cycle.begin(), cycle.end());
  }
  const auto current = std::find(cycle.begin(), cycle.end(), &control);
  if (current == cycle.end()) {
    return;
  }
  // The controls after this one, then round from the start up to it.
  std::rotate(cycle.begin(), std::next(current), cycle.end());
  const auto next = std::find_if(cycle.begin(), cycle.end(), [](const TWinControl* candidate) {
    return candidate->CanFocus();
  });
  // Being last, the control itself is found only when no other can take the focus, and then the
  // focus stays where it is.
  if (next != cycle.end() && *next != &control) {
    (*next)->SetFocus(widgetset::FocusReason::Keyboard);
  }
}

void TForm::ScaleToScreen() {
  const int pixelsPerInch = Application->PixelsPerInch();
  // The font must be scaled before the text is measured, because the measured height is what
  // scales the controls.
  font_.Height = FormFontHeightOnScreen(font_.Height, pixelsPerInch);
  ScaleControls(MeasureTextHeight(), pixelsPerInch);
}

int TForm::MeasureTextHeight() const {
  return Application->Widgetset().TextCellHeight(Resolved(font_));
}

void TForm::ScaleControls(int textHeight, int pixelsPerInch) {
  if (textHeight == kDesignTextHeight) {
    return;
  }
  for (const auto& control : controls_) {
    const TRect bounds = ScaledBounds(control->BoundsRect(), textHeight);
    TFont font = control->Font();
    font.Height = ScaledFontHeight(font.Height, textHeight, pixelsPerInch);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    // An edit field's height then follows its new font.
    control->SetFont(font);
  }
}

void TForm::UpdateScrollExtent() {
  // The extent is measured from the client area's origin: a control at Left 300 with Width 75
  // needs 375. Hidden controls add nothing, and with none visible the extent is 0 by 0.
  int width = 0;
  int height = 0;
  for (const auto& control : controls_) {
    if (control->Visible()) {
      width = std::max(width, control->Left() + control->Width());
      height = std::max(height, control->Top() + control->Height());
    }
  }
  peer_->SetScrollExtent(width, height);
}

void TForm::ScrollInView(const TControl& control) {
  const TSize view = peer_->ClientSize();
  const TPoint position = peer_->ScrollPosition();
  // Each axis is worked out on its own, so a control hidden only below the view causes no sideways
  // scroll.
  const TPoint showing{
      ScrollPositionShowing(position.X, view.Width, control.Left(), control.Width()),
      ScrollPositionShowing(position.Y, view.Height, control.Top(), control.Height())};
  if (showing != position) {
    peer_->SetScrollPosition(showing);
  }
}

bool TForm::MakeActiveControl(TWinControl& control) {
  if (activeControl_ == &control) {
    return false;
  }
  // The new control is stored before either one is told, so ActiveControl() already returns it
  // while the previous one handles its loss. The first activation has no previous control to tell.
  if (TWinControl* previous = std::exchange(activeControl_, &control)) {
    previous->ActiveChanged(false);
  }
  control.ActiveChanged(true);
  return true;
}

void TForm::NoteFocusRequest(const TWinControl& control, widgetset::FocusReason reason) {
  focusRequest_ = FocusRequest{&control, reason};
}

std::optional<widgetset::FocusReason> TForm::FocusArrived(TWinControl& control,
                                                          widgetset::FocusReason reported) {
  const std::optional<FocusRequest> request = std::exchange(focusRequest_, std::nullopt);
  // Also when the focus comes back to it: the user may have scrolled it away meanwhile.
  ScrollInView(control);
  if (!MakeActiveControl(control)) {
    return std::nullopt;
  }
  if (request && request->control == &control && reported != widgetset::FocusReason::Mouse) {
    return request->reason;
  }
  return reported;
}

const widgetset::WidgetsetApplication& TForm::Desktop() const { return Application->Widgetset(); }

std::vector<TWinControl*> TForm::TabCycle() const {
  std::vector<TWinControl*> cycle;
  for (const auto& control : controls_) {
    if (auto* focusable = dynamic_cast<TWinControl*>(control.get())) {
      cycle.push_back(focusable);
    }
  }
  // The stable sort keeps controls of equal TabOrder in their order of creation, which is the
  // whole order while all keep the default 0. The cycle is built anew on each call, so a changed
  // TabOrder counts at once.
  std::stable_sort(cycle.begin(), cycle.end(), [](const TWinControl* a, const TWinControl* b) {
    return a->TabOrder() < b->TabOrder();
  });
  return cycle;
}

TWinControl* TForm::FirstInTabCycle() const {
  for (TWinControl* control : TabCycle()) {
    if (control->CanFocus()) {
      return control;
    }
  }
  return nullptr;
}

void TForm::WindowActivated() noexcept {
  RunGuarded(this, [this] {
    if (activeControl_ != nullptr && activeControl_->CanFocus()) {
      activeControl_->SetFocus(widgetset::FocusReason::Activation);
    } else if (TWinControl* first = FirstInTabCycle()) {
      first->SetFocus(widgetset::FocusReason::Keyboard);
    }
  });
}

bool TForm::CloseRequested() noexcept {
  // Closing the main form ends the program, and the window stays until the loop ends; any other
  // form just closes.
  bool mayClose = false;
  RunGuarded(this, [&] { mayClose = Closing(); });
  return mayClose;
}

void TForm::SystemMenuItemChosen(int index) noexcept {
  RunGuarded(this, [&] {
    if (index >= 0 && static_cast<std::size_t>(index) < systemMenuItems_.size()) {
      const TNotifyEvent handler = systemMenuItems_[static_cast<std::size_t>(index)].onClick;
      if (handler) {
        handler(this);
      }
    }
  });
}
