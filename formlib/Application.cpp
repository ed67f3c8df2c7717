// TApplication on the widgetset's window system.
#include "formlib/Application.h"

#include "formlib/ErrorGuard.h"

// Ties the program's forms and the free functions below to one widgetset object, reached through
// this global pointer. The constructor sets the pointer once the widgetset exists and the
// destructor clears it last, so outside that span RequestQuit, CopyToClipboard and
// ReleaseMouseCapture do nothing. What the window system reports comes back through
// SettingsChanged and EndRequested, which run their handlers in the error guard.
TApplication* Application = nullptr;

TApplication::TApplication(const std::string& programName, TWidgetsetStart widgetset,
                           TStartupFailure onStartupFailure)
    : widgetset_(widgetset(programName, *this, std::move(onStartupFailure))),
      // A toolkit that scales the forms itself leaves them as built.
      pixelsPerInch_(widgetset_->Supports().toolkitScalingOff ? widgetset_->PixelsPerInch()
                                                              : widgetset::kStandardPixelsPerInch) {
  Application = this;
}

TApplication::~TApplication() {
  while (!forms_.empty()) {
    // The form is destroyed before forget nulls the pointer given to CreateForm, so that pointer
    // and Application still hold their addresses while the form's destructor runs. The newest form
    // goes first and the MainForm last.
    forms_.back().form.reset();
    forms_.back().forget();
    forms_.pop_back();
  }
  Application = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  widgetset_->SetTitle(title);
}

void TApplication::SetIcon(const std::string& resourceName) { widgetset_->SetIcon(resourceName); }

void TApplication::SetDesktopFileName(const std::string& desktopEntryId) {
  widgetset_->SetDesktopFileName(desktopEntryId);
}

int TApplication::Run() {
  if (TForm* mainForm = MainForm()) {
    mainForm->Show();
  }
  return widgetset_->Run();
}

void TApplication::SettingsChanged() noexcept {
  if (OnSettingChange) {
    RunGuarded(nullptr, OnSettingChange);
  }
}

void TApplication::EndRequested() noexcept { RunGuarded(nullptr, RequestQuit); }

void RequestQuit() {
  if (Application != nullptr) {
    Application->Widgetset().Quit(0);
  }
}

void CopyToClipboard(const std::string& text) {
  if (Application != nullptr && Application->Widgetset().Supports().secondForms) {
    Application->Widgetset().SetClipboardText(text);
  }
}

void ReleaseMouseCapture() {
  if (Application != nullptr) {
    Application->Widgetset().ReleaseMouseCapture();
  }
}
