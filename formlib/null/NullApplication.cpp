// The null widgetset's application: focus and activation across its windows, the user's keys,
// the message box, the end of the loop, and the factory the form library starts it through.
#include <cstddef>
#include <utility>

#include "formlib/null/NullWidgetset.h"
#include "formlib/null/Utf8Characters.h"

namespace nullwidgetset {

namespace {

// Simulates the desktop for the form library without a screen, keeping one record of the active
// window, the focused control and the message boxes. Typed characters and keys go to InputTarget,
// are offered to the form library's events first, and reach the control's native behaviour only if
// they were left to it and the focus has not moved. Message boxes and their callbacks sit in two
// lists that share indices, and a box stays listed after it closes. Posted calls are queued under
// a mutex and run when RunPostedCalls is called; the rest of the state has no lock.
int screenPixelsPerInch = widgetset::kStandardPixelsPerInch;
NullApplication* current = nullptr;

// The font's character height against the line it takes: 11 to 13.
constexpr int kCharacterHeight = 11;
constexpr int kLineHeight = 13;

// The system colours: black text on a light grey face.
constexpr int kColorWindowText = 8;
constexpr widgetset::Rgb kTextColor{0x00, 0x00, 0x00};
constexpr widgetset::Rgb kFaceColor{0xef, 0xef, 0xef};

// Only the report is coarsened: PressKey hands the original key to ActOnKey, so Home is reported
// as Other and still moves an edit field's caret.
widgetset::Key ReportedKey(Key key) {
  switch (key) {
    case Key::Tab:
      return widgetset::Key::Tab;
    case Key::Enter:
      return widgetset::Key::Enter;
    case Key::Space:
      return widgetset::Key::Space;
    case Key::Escape:
      return widgetset::Key::Escape;
    case Key::Left:
      return widgetset::Key::Left;
    case Key::Right:
      return widgetset::Key::Right;
    case Key::Up:
      return widgetset::Key::Up;
    case Key::Down:
      return widgetset::Key::Down;
    default:
      return widgetset::Key::Other;
  }
}

}  // namespace

NullApplication::NullApplication(widgetset::ApplicationEvents& events)
    : events_(events), pixelsPerInch_(screenPixelsPerInch) {
  current = this;
}

NullApplication::~NullApplication() {
  // A later application may have taken the place already; its pointer must survive the end of this
  // one.
  if (current == this) {
    current = nullptr;
  }
}

// Searches from the newest, since a callback or handler can open a box above one that is still
// open. The pointer goes into boxes_, so it does not outlast the next ShowMessageBox.
const MessageBoxRecord* NullApplication::OpenMessageBox() const {
  for (auto box = boxes_.rbegin(); box != boxes_.rend(); ++box) {
    if (box->open) {
      return &*box;
    }
  }
  return nullptr;
}

// Looks up the target anew for each character, because a handler may move the focus midway; the
// rest then goes to the new control. Spaces take the path of the Space key, which a button acts
// on. On false, the characters before the failing one have already been delivered.
bool NullApplication::Type(const std::string& text) {
  for (char32_t character : CharactersOf(text)) {
    if (character == U' ') {
      if (!PressKey(Key::Space)) {
        return false;
      }
      continue;
    }
    NullFocusable* target = InputTarget();
    if (target == nullptr) {
      return false;
    }
    // KeyPressed returns true when the form library used the character up. It must run before the
    // second InputTarget, which finds out whether the handler moved the focus, opened a box or
    // removed the control; target is touched again only if it is still the one.
    if (!target->events_.KeyPressed(widgetset::Key::Other, {}) && InputTarget() == target) {
      target->Typed(character);
    }
  }
  return true;
}

bool NullApplication::Paste(const std::string& text) {
  NullFocusable* target = InputTarget();
  return target != nullptr && target->Pasted(text);
}

// True means that the key reached the open menu or a control, even if the form library used it up
// and nothing native followed.
bool NullApplication::PressKey(Key key, widgetset::Modifiers modifiers) {
  if (menu_) {
    if (key != Key::Escape) {
      return false;
    }
    CloseMenu();
    return true;
  }
  NullFocusable* target = InputTarget();
  if (target == nullptr) {
    return false;
  }
  if (!target->events_.KeyPressed(ReportedKey(key), modifiers) && InputTarget() == target) {
    target->ActOnKey(key, modifiers);
  }
  return true;
}

bool NullApplication::PressOk() {
  for (std::size_t box = boxes_.size(); box-- > 0;) {
    if (boxes_[box].open) {
      Dismiss(box, true);
      return true;
    }
  }
  return false;
}

void NullApplication::EndSession() { events_.EndRequested(); }

int NullApplication::RunPostedCalls() {
  std::deque<std::function<void()>> calls;
  {
    // The queue is emptied under the lock but run outside it, so a call may itself Post without a
    // deadlock. What it posts lands in the fresh queue and waits for the next round.
    const std::lock_guard lock(postedMutex_);
    calls.swap(postedCalls_);
  }
  for (const auto& call : calls) {
    call();
  }
  return static_cast<int>(calls.size());
}

void NullApplication::WaitForPostedCall() {
  std::unique_lock lock(postedMutex_);
  // The predicate makes this return at once when a call is already queued, and go on waiting after
  // a spurious wake-up.
  posted_.wait(lock, [this] { return !postedCalls_.empty(); });
}

void NullApplication::Post(std::function<void()> call) {
  {
    const std::lock_guard lock(postedMutex_);
    postedCalls_.push_back(std::move(call));
  }
  posted_.notify_all();
}

void NullApplication::OpenMenu(NullControl& control, std::vector<std::string> items) {
  menu_ = OpenMenuRecord{&control, std::move(items)};
}

widgetset::Capabilities NullApplication::Supports() const { return kNullCapabilities; }

// Scales by 13/11 in integers, adding half the divisor with the sign of the value before the
// division truncates. A height of 16 gives 208, then 213 / 11 = 19; a height of -16 gives -19.
int NullApplication::TextCellHeight(const widgetset::Typeface& font) const {
  // Rounded to the nearest pixel, halves away from zero.
  const int scaled = font.PixelHeight * kLineHeight;
  return (scaled + (scaled < 0 ? -kCharacterHeight : kCharacterHeight) / 2) / kCharacterHeight;
}

widgetset::Rgb NullApplication::SystemColor(int index) const {
  return index == kColorWindowText ? kTextColor : kFaceColor;
}

std::unique_ptr<widgetset::FormPeer> NullApplication::CreateForm(widgetset::FormEvents& events) {
  return std::make_unique<NullForm>(*this, events);
}

int NullApplication::Run() { return quitCode_.value_or(kStillRunning); }

void NullApplication::Quit(int exitCode) {
  // The first code wins; later calls leave it as it is. It is set before the boxes are dismissed,
  // so their callbacks already find it in QuitCode.
  if (!quitCode_) {
    quitCode_ = exitCode;
  }
  // The loop ends under any open box.
  for (std::size_t box = boxes_.size(); box-- > 0;) {
    if (boxes_[box].open) {
      Dismiss(box, false);
    }
  }
}

void NullApplication::ShowMessageBox(const std::string& text, const std::string& caption,
                                     widgetset::MessageBoxIcon icon, widgetset::FormPeer* owner,
                                     std::function<void(bool pressedOk)> dismissed) {
  // The box takes the activation and the focus from the program's windows.
  DeactivateForm();
  // Both lists must grow together, as Dismiss uses one index for the record and its callback.
  boxes_.push_back({text, caption, icon, static_cast<NullForm*>(owner), true, std::nullopt});
  dismissed_.push_back(std::move(dismissed));
}

NullFocusable* NullApplication::InputTarget() const {
  return focused_ != nullptr && TakesInput(focused_->form_) ? focused_ : nullptr;
}

// One open message box blocks every window, whichever window owns it.
bool NullApplication::TakesInput(const NullForm& form) const {
  return OpenMessageBox() == nullptr && form.visible_ && form.enabled_;
}

// The window remembers the control even when the focus does not change, so that ActivateForm can
// return to it. focused_ is set before the report, so a handler sees the new focus and may move it
// on without being overwritten.
void NullApplication::GiveFocus(NullFocusable& control, widgetset::FocusReason reason) {
  control.form_.windowFocus_ = &control;
  if (focused_ == &control) {
    return;
  }
  focused_ = &control;
  control.FocusEntered(reason);
}

void NullApplication::ActivateForm(NullForm& form) {
  if (activeForm_ != &form) {
    DeactivateForm();
    activeForm_ = &form;
  }
  // The remembered control may have been hidden or disabled since, so it is asked again; if it
  // refuses, the window becomes active with no new focus.
  if (NullFocusable* control = form.windowFocus_; control != nullptr && control->CanTakeFocus()) {
    GiveFocus(*control, widgetset::FocusReason::Activation);
  }
  ++form.activatedReports_;
  form.events_.WindowActivated();
}

// Leaves the window's own windowFocus_ alone, which is what brings the focus back at the next
// activation.
void NullApplication::DeactivateForm() {
  activeForm_ = nullptr;
  focused_ = nullptr;
}

void NullApplication::Dismiss(std::size_t box, bool pressedOk) {
  // Marked closed before the callback runs, so that windows take input again within it and a
  // nested PressOk cannot pick the same box.
  boxes_[box].open = false;
  boxes_[box].pressedOk = pressedOk;
  // The callback may open another box, which moves the list.
  std::function<void(bool)> dismissed = std::move(dismissed_[box]);
  if (dismissed) {
    dismissed(pressedOk);
  }
}

// Clears the raw pointers to a window that is going away. Its message boxes stay open and listed,
// just without an owner.
void NullApplication::Forget(const NullForm& form) {
  std::erase(forms_, &form);
  for (MessageBoxRecord& box : boxes_) {
    if (box.owner == &form) {
      box.owner = nullptr;
    }
  }
  if (activeForm_ == &form) {
    DeactivateForm();
  }
}

void NullApplication::Forget(const NullControl& control) {
  if (focused_ == &control) {
    focused_ = nullptr;
  }
  if (menu_ && menu_->control == &control) {
    CloseMenu();
  }
}

// Takes effect for applications constructed afterwards; an existing one keeps the value it copied.
void SetScreenPixelsPerInch(int pixelsPerInch) { screenPixelsPerInch = pixelsPerInch; }

NullApplication* CurrentApplication() { return current; }

}  // namespace nullwidgetset

std::unique_ptr<widgetset::WidgetsetApplication> widgetset::CreateApplication(
    const std::string& /*programName*/, ApplicationEvents& events,
    StartupFailure /*onStartupFailure*/) {
  return std::make_unique<nullwidgetset::NullApplication>(events);
}
