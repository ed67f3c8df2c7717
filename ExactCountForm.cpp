// The exact count's window: its stored description "TEXACTCOUNTFORM", its construction, its
// handlers, and its place in the main window's result field and system menu.
#include "ExactCountForm.h"

#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "Cel_Farh.h"
#include "ExactCountThread.h"
#include "core/0-errors/Errors.h"
#include "core/2-exact/ExactSurjections.h"
#include "core/3-text/DecimalSymbol.h"
#include "formlib/Application.h"
#include "platform/memory/MachineMemory.h"

// Null until a menu item first opens the window: the handler in OfferExactCount creates the form
// then and reuses it afterwards, so the last digits and shownCount_ survive a close. Code that
// runs on each count has to test the pointer first.
TExactCountForm* ExactCountForm = nullptr;

namespace {

// The main window's face, in the window's own font of 11 pixels: the scaling to the screen is the
// main window's.
constexpr char kFaceName[] = "Cantarell";

// A count shows its progress bar and Ferma when it is expected to take longer than this.
constexpr double kLongCountSeconds = 1;

using Handler = void (TExactCountForm::*)(TObject*);
using ControlField = std::variant<TLabel * TExactCountForm::*, TMemo * TExactCountForm::*,
                                  TProgressBar * TExactCountForm::*, TButton * TExactCountForm::*>;

constexpr int kNoTabStop = -1;

// One row of the form's table. The alternative held by field decides which control class the
// constructor creates, and the new control's address is stored back through that same member
// pointer.
struct ControlDescription {
  ControlField field;
  int left, top, width, height;
  const char* caption;  // a label's or button's caption
  TColor color;
  TColor fontColor;
  int fontHeight;
  bool bold;
  int tabOrder;                // kNoTabStop for the labels and the progress bar
  Handler handler;             // OnClick of a button
  const char* accessibleName;  // for a screen reader; a label is read by its caption
};

struct FormDescription {
  const char* caption;
  int left, top, width, height;  // outer: frame and title bar included
  TColor color;
  int fontHeight;
  TColor fontColor;
  // The size has to match the rows: a ninth row would not compile, and a missing one would leave
  // an entry whose field is a null member pointer, which the constructor would go through.
  std::array<ControlDescription, 8> controls;  // in their order of creation
  TButton* TExactCountForm::*cancelButton;     // pressed by Esc
};

// Beside the main window, within a screen of 1024 × 600; the labels wrap at their width.
// clang-format off
constexpr FormDescription TEXACTCOUNTFORM = {
    exact::kWindowCaption, 699, 179, 320, 400, clBtnFace, -11, clWindowText,
    {{
        {&TExactCountForm::DigitCountLabel,  8,   8, 296,  30, "",                   clBtnFace, clWindowText, -11, true,  kNoTabStop, nullptr,                             nullptr},
        {&TExactCountForm::DigitsMemo,       8,  40, 296, 140, "",                   clWhite,   clBlack,      -11, false, 0,          nullptr,                             exact::kDigitsName},
        {&TExactCountForm::ComparisonLabel,  8, 186, 296,  58, "",                   clBtnFace, clWindowText, -11, false, kNoTabStop, nullptr,                             nullptr},
        {&TExactCountForm::StatusLabel,      8, 248, 296,  58, "",                   clBtnFace, clWindowText, -11, false, kNoTabStop, nullptr,                             nullptr},
        {&TExactCountForm::CountProgress,    8, 310, 296,  16, "",                   clBtnFace, clWindowText, -11, false, kNoTabStop, nullptr,                             exact::kProgressName},
        {&TExactCountForm::CopyButton,       8, 334,  90,  25, exact::kCopyCaption,  clBtnFace, clBlack,      -11, false, 1,          &TExactCountForm::CopyButtonClick,  exact::kCopyCaption},
        {&TExactCountForm::StopButton,     111, 334,  90,  25, exact::kStopCaption,  clBtnFace, clBlack,      -11, false, 2,          &TExactCountForm::StopButtonClick,  exact::kStopCaption},
        {&TExactCountForm::CloseButton,    214, 334,  90,  25, exact::kCloseCaption, clBtnFace, clBlack,      -11, false, 3,          &TExactCountForm::CloseButtonClick, exact::kCloseCaption},
    }},
    &TExactCountForm::CloseButton,
};
// clang-format on

void ApplyCommon(TControl& control, const ControlDescription& description) {
  control.SetBounds(description.left, description.top, description.width, description.height);
  control.SetColor(description.color);
  control.SetFont({kFaceName, description.fontHeight, description.fontColor, description.bold});
  if (description.accessibleName != nullptr) {
    control.SetAccessibleName(description.accessibleName);
  }
}

exact::NumberSymbols Symbols() { return exact::SymbolsBeside(DecimalSymbol()); }

}  // namespace

// Runs through the table twice: the first pass creates the controls and fills the member pointers,
// the second attaches the handlers. Everything between the passes uses those pointers, so it
// cannot move above the first loop.
TExactCountForm::TExactCountForm() {
  SetCaption(TEXACTCOUNTFORM.caption);
  SetBounds(TEXACTCOUNTFORM.left, TEXACTCOUNTFORM.top, TEXACTCOUNTFORM.width,
            TEXACTCOUNTFORM.height);
  SetColor(TEXACTCOUNTFORM.color);
  SetFont({kFaceName, TEXACTCOUNTFORM.fontHeight, TEXACTCOUNTFORM.fontColor, false});
  for (const ControlDescription& description : TEXACTCOUNTFORM.controls) {
    // The lambda is compiled once for each alternative of ControlField. For DigitsMemo,
    // this->*field is a TMemo*&, which the two type traits reduce to TMemo, the class to insert.
    std::visit(
        [&](auto TExactCountForm::*field) {
          using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*field)>>;
          Control& control = Insert<Control>();
          this->*field = &control;
          ApplyCommon(control, description);
          if constexpr (std::is_same_v<Control, TLabel>) {
            control.SetCaption(description.caption);
            control.SetWordWrap(true);
          } else if constexpr (std::is_same_v<Control, TButton>) {
            control.SetCaption(description.caption);
          }
          // Decided at compile time, so a class outside TWinControl needs no SetTabOrder for this
          // to build.
          if constexpr (std::is_base_of_v<TWinControl, Control>) {
            control.SetTabOrder(description.tabOrder);
          }
        },
        description.field);
  }
  (this->*TEXACTCOUNTFORM.cancelButton)->SetCancel(true);
  ShowLongCountControls(false);
  CopyButton->SetEnabled(false);
  ScaleToScreen();
  // The handlers are wired last, so that none runs while the window is built.
  for (const ControlDescription& description : TEXACTCOUNTFORM.controls) {
    if (description.handler != nullptr) {
      // std::get throws std::bad_variant_access when the row is not a button, so only button rows
      // of the table may name a handler.
      TButton* button = this->*std::get<TButton * TExactCountForm::*>(description.field);
      button->OnClick = std::bind_front(description.handler, this);
    }
  }
  OnClose = std::bind_front(&TExactCountForm::FormClose, this);
}

// Members are destroyed in reverse order of declaration, so stopped_ and counting_ go before the
// texts and the request that their reports use. Keep the threads declared last.
TExactCountForm::~TExactCountForm() = default;

// An empty shownCount_ differs from any count, so resetting it is how a stop, a failure or a close
// makes the next opening count again. An equal count is left as it stands, whether still running,
// finished or refused.
void TExactCountForm::Open(const std::optional<WindowCount>& last) {
  if (!last) {
    ShowStatus(exact::NoCountYetText());
  } else if (last != shownCount_) {
    Show(*last, "");
  }
  // Qualified because the two-argument Show of this class hides the inherited one.
  TForm::Show();
}

// A hidden window does nothing here: OfferExactCount has already stored the count, and the next
// Open receives it.
void TExactCountForm::WindowCounted(const WindowCount& count) {
  if (!Visible()) {
    return;
  }
  // Show would stop the count as well, but only this result tells whether the notice about the
  // interrupted count is due. The call inside Show then finds nothing to stop.
  const bool stopped = StopCounting();
  Show(count, stopped ? exact::StoppedText(exact::StopReason::NewCount) + " " : "");
}

void TExactCountForm::Show(const WindowCount& count, const std::string& notice) {
  StopCounting();
  // Recorded before the request is read, so that a count refused below is not tried again at each
  // opening: Open finds it equal and leaves the reason on display.
  shownCount_ = count;
  notice_ = notice;
  digits_.clear();
  DigitCountLabel->SetCaption("");
  DigitsMemo->SetText("");
  ComparisonLabel->SetCaption("");
  CopyButton->SetEnabled(false);
  ShowLongCountControls(false);
  const exact::RequestOrReason read =
      exact::ReadExactRequest(count.nText, count.mText, count.shown);
  if (const auto* reason = std::get_if<std::string>(&read)) {
    ShowStatus(notice_ + *reason);
    return;
  }
  request_ = std::get<exact::ExactRequest>(read);
  // The estimate takes the same number of threads that StartExactCount will use.
  const exact::CountSize size = exact::SizeOfCount(request_.n, request_.m, ExactCountThreads());
  const std::uint64_t memory = CountableMemory();
  if (exact::TooLargeToStart(size, memory)) {
    ShowStatus(notice_ + exact::RefusalText(request_, size, memory, Symbols()));
    return;
  }
  ShowStatus(notice_ + exact::CountingText(request_, Symbols()));
  CountProgress->SetPosition(0);
  // With the limit at 1, an estimate of 1.5 seconds shows the bar and Ferma, while exactly 1 does
  // not. The shorter count runs on its own thread all the same.
  ShowLongCountControls(size.estimatedSeconds > kLongCountSeconds);
  // Stopped counts whose thread has ended go now; their reports run no more.
  std::erase_if(stopped_, [](const auto& thread) { return thread->Finished(); });
  // StartExactCount copies the request into its thread's function, so a later Show may overwrite
  // request_ while a stopped thread is still ending. The reports capture this, which is why the
  // form keeps the threads it starts.
  counting_ = StartExactCount(this, request_,
                              {[this](double done) { ShowProgress(done); },
                               [this](const std::string& digits) { ShowDigits(digits); },
                               [this](bool outOfMemory) { ShowFailure(outOfMemory); }});
}

void TExactCountForm::ShowProgress(double done) {
  // The cast drops the fraction: 0.375 gives position 37, and 100 is reached only when done is 1.
  CountProgress->SetPosition(static_cast<int>(done * 100));
  ShowStatus(notice_ + exact::ProgressText(done));
}

// Releasing counting_ makes Counting() false and leaves nothing for a later StopCounting to stop.
// request_ and shownCount_ still belong to this count, because they are replaced or reset only
// once the running count has been stopped or has ended.
void TExactCountForm::ShowDigits(const std::string& digits) {
  counting_.reset();
  digits_ = digits;
  const exact::NumberSymbols symbols = Symbols();
  DigitCountLabel->SetCaption(exact::DigitCountText(request_, digits_.size(), symbols));
  DigitsMemo->SetText(digits_);
  ComparisonLabel->SetCaption(
      exact::WindowComparisonText(shownCount_->shown, shownCount_->failed, digits_));
  ShowStatus(notice_ + exact::ReadyText(digits_.size(), symbols));
  ShowLongCountControls(false);
  CopyButton->SetEnabled(true);
}

void TExactCountForm::ShowFailure(bool outOfMemory) {
  counting_.reset();
  ShowLongCountControls(false);
  // Any other error leaves the status empty, since the report rethrows it after this call and the
  // error box tells of it.
  ShowStatus(outOfMemory ? exact::OutOfMemoryText() : "");
  // Opened again, the window tries again.
  shownCount_.reset();
}

bool TExactCountForm::StopCounting() {
  if (!counting_) {
    return false;
  }
  counting_->Stop();
  // The thread object is moved, not destroyed, so the window need not wait for the thread to end.
  // The move leaves counting_ null, so a second call returns false.
  stopped_.push_back(std::move(counting_));
  ShowLongCountControls(false);
  return true;
}

void TExactCountForm::ShowLongCountControls(bool shown) {
  if (!shown && ActiveControl() == StopButton) {
    CloseButton->SetFocus(widgetset::FocusReason::Other);
  }
  CountProgress->SetVisible(shown);
  StopButton->SetVisible(shown);
}

void TExactCountForm::ShowStatus(const std::string& text) { StatusLabel->SetCaption(text); }

// Copies digits_, not the memo's text. The button is enabled only by ShowDigits, once digits_ is
// filled, and Show disables it again when it clears them.
void TExactCountForm::CopyButtonClick(TObject* /*Sender*/) { CopyToClipboard(digits_); }

void TExactCountForm::StopButtonClick(TObject* /*Sender*/) {
  // When no count runs any more, the click changes nothing, and the text of a finished count
  // stays.
  if (StopCounting()) {
    ShowStatus(exact::StoppedText(exact::StopReason::ByUser));
    // Opened again, the window counts again.
    shownCount_.reset();
  }
}

void TExactCountForm::CloseButtonClick(TObject* /*Sender*/) { Close(); }

void TExactCountForm::FormClose(TObject* /*Sender*/) {
  // Only an interrupted count is forgotten. After a finished one shownCount_ stays, so opening the
  // window again for the same count shows its digits without counting anew.
  if (StopCounting()) {
    ShowStatus(exact::StoppedText(exact::StopReason::Closed));
    shownCount_.reset();
  }
}

// Needs a fully built main window, since it uses Edit2 here and Button1 through
// FollowWindowCounts. Without support for second forms it returns before adding a menu item or
// wrapping the button's handler.
void OfferExactCount(TForm1& form) {
  if (!Application->Widgetset().Supports().secondForms) {
    return;
  }
  // The main window's last count, kept with its handlers.
  auto last = std::make_shared<std::optional<WindowCount>>();
  // Both menus hold a copy of this handler, and each copy shares the one stored count with the
  // listener below. That count is empty until the first press of CONTEGGIA, which Open answers
  // with a text of its own.
  const TNotifyEvent open = [last](TObject* /*Sender*/) {
    if (ExactCountForm == nullptr) {
      Application->CreateForm(ExactCountForm);
    }
    ExactCountForm->Open(*last);
  };
  form.Edit2->SetMenuItems({{exact::kOpenMenuItem, open}});
  form.SetSystemMenuItems({{exact::kOpenMenuItem, open}});
  // The main window's counts are noted, and an open window follows them.
  FollowWindowCounts(form, [last](const WindowCount& count) {
    *last = count;
    if (ExactCountForm != nullptr) {
      ExactCountForm->WindowCounted(count);
    }
  });
}
