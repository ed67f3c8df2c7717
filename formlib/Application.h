// TApplication: the program's one application object (title, icon, forms, message loop, error
// guard hook, settings-change notice), on the widgetset's window system.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/0-errors/Errors.h"
#include "formlib/Form.h"
#include "formlib/Widgetset.h"

class TApplication final : private widgetset::ApplicationEvents {
 public:
  // Receives every error that leaves one of the program's handlers, with the form whose
  // event it was (null when the error left the processing of some other object).
  using TErrorEvent = std::function<void(const Exception& error, TObject* Sender)>;
  using TStartupFailure = widgetset::StartupFailure;
  // A widgetset's entry point: widgetset::CreateApplication of the widgetset that the program
  // links. The program names it where it starts; the form library names no widgetset.
  using TWidgetsetStart = std::unique_ptr<widgetset::WidgetsetApplication> (*)(
      const std::string& programName, widgetset::ApplicationEvents& events,
      widgetset::StartupFailure onStartupFailure);

  // Connects to the window system through the widgetset. Until Run starts the loop, a failure of
  // the window system goes to onStartupFailure.
  TApplication(const std::string& programName, TWidgetsetStart widgetset,
               TStartupFailure onStartupFailure);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The window system under the application; for the form library and the widgetsets.
  widgetset::WidgetsetApplication& Widgetset() const { return *widgetset_; }

  // ApplicationTitle: what the desktop shows for the program beside the window's caption.
  std::string Title() const { return title_; }
  void SetTitle(const std::string& title);
  // The program icon, from the compiled-in resource of that name; also every window's icon.
  void SetIcon(const std::string& resourceName);
  // The installed desktop entry's name without ".desktop": the desktop matches the program's
  // windows to that entry and its icon.
  void SetDesktopFileName(const std::string& desktopEntryId);

  // Creates a form and stores it in reference; the first form created is the MainForm. The
  // application owns its forms and destroys them, resetting reference, before it goes.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    forms_.push_back({std::move(form), [&reference] { reference = nullptr; }});
  }
  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().form.get(); }

  // The screen's vertical pixels per inch, read once as the application starts; the forms scale
  // to it.
  int PixelsPerInch() const { return pixelsPerInch_; }

  // Shows the MainForm and runs the message loop until the quit request; returns its code.
  int Run();

  TErrorEvent OnError;
  // The desktop's regional settings have changed.
  std::function<void()> OnSettingChange;

 private:
  struct OwnedForm {
    std::unique_ptr<TForm> form;
    std::function<void()> forget;
  };

  void SettingsChanged() noexcept override;
  void EndRequested() noexcept override;

  std::string title_;
  std::unique_ptr<widgetset::WidgetsetApplication> widgetset_;
  int pixelsPerInch_;
  // Declared last so that the forms go before the window system.
  std::vector<OwnedForm> forms_;
};

// The application object while it exists, else null.
extern TApplication* Application;

// Ends the message loop with exit code 0 once control returns to it; windows stay as they are.
// Requesting it again changes nothing.
void RequestQuit();

// Makes whichever window holds the mouse capture let go of it, so that no press or drag stays
// pending.
void ReleaseMouseCapture();

// Puts the text on the desktop's clipboard, where the widgetset shows forms beside the main one.
void CopyToClipboard(const std::string& text);
