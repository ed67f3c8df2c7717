// The null widgetset's windows: what the form library set on them, their scrolling, and the
// user's resizing, closing and switching.
#include "formlib/null/NullForm.h"

#include <algorithm>

#include "formlib/null/NullApplication.h"
#include "formlib/null/NullControl.h"
#include "formlib/null/NullEdit.h"
#include "formlib/null/NullMemo.h"

namespace nullwidgetset {

// Simulates a window: its visibility, client size and scrolling, and the user closing it,
// switching to it or choosing from its system menu. It registers with the application on
// construction and is forgotten on destruction, so the application must outlive it. The
// application decides whether the window takes input and which one is active; the user's actions
// here ask it first and return false when they cannot happen. Each change of size or extent passes
// through SetScrollPosition to keep the position in range.
NullForm::NullForm(NullApplication& application, widgetset::FormEvents& events)
    : application_(application), events_(events) {
  application_.forms_.push_back(this);
}

NullForm::~NullForm() { application_.Forget(*this); }

bool NullForm::Active() const { return application_.activeForm_ == this; }

void NullForm::ResizeClient(int width, int height) {
  clientSize_ = {std::max(width, 0), std::max(height, 0)};
  clientResized_ = true;
  SetScrollPosition(scrollPosition_);
}

bool NullForm::RequestClose() {
  if (!application_.TakesInput(*this)) {
    return false;
  }
  // The form library may refuse, and the window then stays as it was; false therefore means either
  // unreachable or refused.
  if (!events_.CloseRequested()) {
    return false;
  }
  visible_ = false;
  if (Active()) {
    application_.DeactivateForm();
  }
  return true;
}

bool NullForm::SwitchAway() {
  if (!Active()) {
    return false;
  }
  application_.DeactivateForm();
  return true;
}

bool NullForm::SwitchTo() {
  if (!application_.TakesInput(*this)) {
    return false;
  }
  application_.ActivateForm(*this);
  return true;
}

void NullForm::SetOuterBounds(const TRect& bounds) {
  // Once ResizeClient has set a size, it outranks the bounds from the form library. Until then the
  // client area equals the outer bounds, as no frame is subtracted.
  if (!clientResized_) {
    clientSize_ = {bounds.Width, bounds.Height};
    SetScrollPosition(scrollPosition_);
  }
}

void NullForm::SetScrollExtent(int width, int height) {
  scrollExtent_ = {width, height};
  SetScrollPosition(scrollPosition_);
}

void NullForm::SetScrollPosition(const TPoint& position) {
  // The range is what does not fit, and 0 when all of it fits. An extent of 500 in a client width
  // of 300 allows 0 to 200, so 250 becomes 200; widening the client to 400 then pulls it back to
  // 100.
  const int rangeX = std::max(scrollExtent_.Width - clientSize_.Width, 0);
  const int rangeY = std::max(scrollExtent_.Height - clientSize_.Height, 0);
  scrollPosition_ = {std::clamp(position.X, 0, rangeX), std::clamp(position.Y, 0, rangeY)};
}

void NullForm::Show() {
  visible_ = true;
  // Under an open message box the window only becomes visible. Dismissing the box does not
  // activate it, so that takes a later call.
  if (application_.OpenMessageBox() == nullptr) {
    application_.ActivateForm(*this);
  }
}

void NullForm::Hide() {
  visible_ = false;
  if (Active()) {
    application_.DeactivateForm();
  }
}

bool NullForm::ChooseSystemMenuItem(const std::string& caption) {
  if (!application_.TakesInput(*this)) {
    return false;
  }
  for (std::size_t item = 0; item < systemMenuItems_.size(); ++item) {
    if (systemMenuItems_[item] == caption) {
      // Reports the position in systemMenuItems_; of two equal captions the first is chosen.
      events_.SystemMenuItemChosen(static_cast<int>(item));
      return true;
    }
  }
  return false;
}

void NullForm::ActivateWindow() {
  // Unlike SwitchTo, this does not ask whether the window is enabled, since the request comes from
  // the program and not from the user.
  if (visible_ && application_.OpenMessageBox() == nullptr) {
    application_.ActivateForm(*this);
  }
}

// The caller owns the returned control, as with the other Create methods; the form lists it by
// plain pointer, and the control must be destroyed before the form.
std::unique_ptr<widgetset::LabelPeer> NullForm::CreateLabel() {
  return std::make_unique<NullLabel>(*this);
}

std::unique_ptr<widgetset::EditPeer> NullForm::CreateEdit(widgetset::EditEvents& events) {
  return std::make_unique<NullEdit>(*this, events);
}

std::unique_ptr<widgetset::ButtonPeer> NullForm::CreateButton(widgetset::ButtonEvents& events) {
  return std::make_unique<NullButton>(*this, events);
}

std::unique_ptr<widgetset::MemoPeer> NullForm::CreateMemo(widgetset::FocusableEvents& events) {
  return std::make_unique<NullMemo>(*this, events);
}

std::unique_ptr<widgetset::ProgressBarPeer> NullForm::CreateProgressBar() {
  return std::make_unique<NullProgressBar>(*this);
}

}  // namespace nullwidgetset
