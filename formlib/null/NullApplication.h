// The null widgetset's application: its windows, focus and activation, the message boxes and the
// end of the loop; the user's typing, keys and OK. See formlib/null/NullWidgetset.h.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"
#include "formlib/null/NullControl.h"
#include "formlib/null/NullForm.h"

namespace nullwidgetset {

// What Run returns while no Quit has been asked.
inline constexpr int kStillRunning = -1;

// One message box as the form library asked for it.
struct MessageBoxRecord {
  std::string text;
  std::string caption;
  widgetset::MessageBoxIcon icon = widgetset::MessageBoxIcon::None;
  // The window it stands above; null when none was given or that window has gone.
  const NullForm* owner = nullptr;
  bool open = true;
  // How it went: OK pressed, or the loop ended under it.
  std::optional<bool> pressedOk;
};

// A context menu while it is open.
struct OpenMenuRecord {
  NullControl* control = nullptr;
  std::vector<std::string> items;
};

class NullApplication final : public widgetset::WidgetsetApplication {
 public:
  explicit NullApplication(widgetset::ApplicationEvents& events);
  ~NullApplication() override;
  NullApplication(const NullApplication&) = delete;
  NullApplication& operator=(const NullApplication&) = delete;

  // What the form library asked.
  const std::string& Title() const { return title_; }
  const std::string& Icon() const { return icon_; }
  const std::vector<NullForm*>& Forms() const { return forms_; }
  // Every message box in the order they opened.
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }
  // The box that is open now, or null.
  const MessageBoxRecord* OpenMessageBox() const;
  std::optional<int> QuitCode() const { return quitCode_; }
  NullFocusable* FocusedControl() const { return focused_; }
  const std::string& Clipboard() const { return clipboard_; }
  // The context menu that is open now, or null. While it is open, the keys reach only it: Esc
  // closes it.
  const OpenMenuRecord* OpenMenu() const { return menu_ ? &*menu_ : nullptr; }

  // The loop's posted calls, as the test pumps them: runs those posted until now, in their order,
  // and returns how many ran.
  int RunPostedCalls();
  // Waits until some thread has posted a call that has not run yet.
  void WaitForPostedCall();

  // The user, at the focused control.
  bool Type(const std::string& text);
  bool Paste(const std::string& text);
  bool PressKey(Key key, widgetset::Modifiers modifiers = {});
  // The user presses OK in the open message box.
  bool PressOk();
  // The user's logon session ends.
  void EndSession();
  // The desktop's regional settings change.
  void ChangeSettings() { events_.SettingsChanged(); }

  // widgetset::WidgetsetApplication
  widgetset::Capabilities Supports() const override;
  int PixelsPerInch() const override { return pixelsPerInch_; }
  int TextCellHeight(const widgetset::Typeface& font) const override;
  widgetset::Rgb SystemColor(int index) const override;
  void SetTitle(const std::string& title) override { title_ = title; }
  void SetIcon(const std::string& resourceName) override { icon_ = resourceName; }
  std::unique_ptr<widgetset::FormPeer> CreateForm(widgetset::FormEvents& events) override;
  // Returns at once: the code given to Quit, or kStillRunning. The test acts as the user after
  // it, and reads QuitCode() for the end.
  int Run() override;
  void Quit(int exitCode) override;
  void ShowMessageBox(const std::string& text, const std::string& caption,
                      widgetset::MessageBoxIcon icon, widgetset::FormPeer* owner,
                      std::function<void(bool pressedOk)> dismissed) override;
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }
  // From any thread.
  void Post(std::function<void()> call) override;

 private:
  friend class NullControl;
  friend class NullEdit;
  friend class NullFocusable;
  friend class NullForm;

  void OpenMenu(NullControl& control, std::vector<std::string> items);
  void CloseMenu() { menu_.reset(); }

  // The focused control, when the user's input can reach it.
  NullFocusable* InputTarget() const;
  bool TakesInput(const NullForm& form) const;
  void GiveFocus(NullFocusable& control, widgetset::FocusReason reason);
  void ActivateForm(NullForm& form);
  void DeactivateForm();
  void Dismiss(std::size_t box, bool pressedOk);
  void Forget(const NullForm& form);
  void Forget(const NullControl& control);

  widgetset::ApplicationEvents& events_;
  int pixelsPerInch_;
  std::string title_;
  std::string icon_;
  std::vector<NullForm*> forms_;
  std::vector<MessageBoxRecord> boxes_;
  std::vector<std::function<void(bool)>> dismissed_;
  std::optional<int> quitCode_;
  NullFocusable* focused_ = nullptr;
  NullForm* activeForm_ = nullptr;
  std::string clipboard_;
  std::optional<OpenMenuRecord> menu_;
  std::mutex postedMutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> postedCalls_;
};

}  // namespace nullwidgetset
