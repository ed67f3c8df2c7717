// The null widgetset: the contract of formlib/Widgetset.h kept in memory, with no toolkit, so that
// the real window runs in a test on any machine (link formlib and formlib-null together:
// target_link_formlib(<target> PRIVATE null)). It records what the form library asked and lets
// the test act as the user.
//
// Reaching it: CurrentApplication() while a TApplication exists; PeerOf(form) and
// PeerOf(control) for the native window or control of a form library object; each form's
// Controls() in their order of creation. SetScreenPixelsPerInch chooses the screen before the
// application starts.
//
// Recorded, read back at any time:
//   application: pixels per inch, title, icon, desktop file name, forms, every message box,
//                the quit code, mouse-capture releases;
//   form: caption, outer bounds, colour, scroll extent and position, client size, visible,
//         enabled, active, how often Activated was reported;
//   control: kind, bounds, visible, enabled, colours, font, cursor, text, caret and selection,
//            focus and the reason last reported with it, default look, accessible name, the
//            control a label is for.
//
// Acting as the user: each action returns false, doing nothing, when it cannot reach its target
// (nothing focused, a message box open, a hidden or disabled window or control).
//   Type, Paste, PressKey: at the focused control. A key goes to the form library first
//     (ControlEvents::KeyPressed); when it leaves the key alone, the control acts natively: in an
//     edit field Left, Right, Home and End move the caret (Shift extends the selection),
//     Backspace and Delete delete, Space and typed characters replace the selection; on a button
//     Space presses it. Enter never presses a button natively.
//   MouseClick: activates the control's window, gives the control the focus with reason Mouse,
//     puts an edit field's caret at the end of its text, presses a button.
//   ResizeClient, RequestClose, SwitchAway and SwitchTo (another program's window taking and
//     giving back the activation) on a form; PressOk, EndSession and ChangeSettings on the
//     application.
//
// The rest behaves like a plain toolkit: text is UTF-8, caret and selection count characters;
// one control in the application holds the focus; a window that becomes active gives its focus
// back to the control that last held it, with reason Activation, unless the form library asked
// for the focus in it meanwhile (then with that reason); a control that is hidden or disabled
// loses the focus and cannot take it (the form library moves it on); an open message box holds
// the activation and the focus until OK. A window has no frame: its client size is its outer
// size until ResizeClient, and scroll bars take no room. A line of text is 13/11 of the font's
// character height (13 pixels in the window's 11-pixel font, so a 96-dpi window scales by 1).
//
// Implements:
//   [x] forms and controls, every ControlPeer and FormPeer request recorded
//   [x] focus with its reason, the focus kept per window and given back on activation
//   [x] keys, typing, paste (its first line, as a single-line edit keeps it), mouse clicks
//   [x] scroll extent and position, clamped to the scroll range; the client area resized
//   [x] the message box, open until PressOk; dismissed(false) when Quit ends the loop under it
//   [x] the screen's pixels per inch, chosen before the start
//   [ ] a message loop: Run returns at once (below); the test is the loop
//   [ ] pixels: nothing is drawn, fonts are measured by the rule above
//   [ ] the end of the session reaches the form library only as the loop's end: EndSession
//       ends the loop with code 0, as a logon session's end ends the program
//   [ ] a start-up failure: the null window system always starts
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"

class TControl;
class TForm;

namespace nullwidgetset {

// The keys a test can press; Home, End, Backspace and Delete reach the form library as Other.
enum class Key {
  Tab,
  Enter,
  Space,
  Escape,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Backspace,
  Delete,
  Other
};

// What Run returns while no Quit has been asked.
inline constexpr int kStillRunning = -1;

class NullApplication;
class NullForm;

class NullControl final : public widgetset::ControlPeer {
 public:
  NullControl(NullForm& form, widgetset::ControlKind kind, widgetset::ControlEvents& events);
  ~NullControl() override;
  NullControl(const NullControl&) = delete;
  NullControl& operator=(const NullControl&) = delete;

  // What the form library asked.
  widgetset::ControlKind Kind() const { return kind_; }
  NullForm& Form() const { return form_; }
  const TRect& Bounds() const { return bounds_; }
  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  TColor Background() const { return background_; }
  TColor TextColor() const { return textColor_; }
  const TFont& Font() const { return font_; }
  TCursor Cursor() const { return cursor_; }
  bool DefaultLook() const { return defaultLook_; }
  const std::string& AccessibleName() const { return accessibleName_; }
  // The control this label names; null for other controls.
  const NullControl* LabelFor() const { return labelFor_; }

  // Edit fields: the caret and the selection, in characters; the selection runs from its anchor
  // to the caret.
  int Caret() const { return caret_; }
  int SelectionStart() const;
  int SelectionLength() const;
  std::string SelectedText() const;

  bool Focused() const;
  // Visible, enabled, and a kind that takes the focus.
  bool CanTakeFocus() const;
  // The reason of the last FocusEntered this control reported.
  std::optional<widgetset::FocusReason> LastFocusReason() const { return lastFocusReason_; }

  // The user clicks the control with the mouse.
  bool MouseClick();

  // widgetset::ControlPeer
  void SetBounds(const TRect& bounds) override { bounds_ = bounds; }
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetColors(TColor background, TColor text) override;
  void SetFont(const TFont& font) override { font_ = font; }
  void SetCursor(TCursor cursor) override { cursor_ = cursor; }
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SetFocus(widgetset::FocusReason reason) override;
  void SelectAll() override;
  void SetDefaultLook(bool isDefault) override { defaultLook_ = isDefault; }
  void Click() override;
  void SetAccessibleName(const std::string& name) override { accessibleName_ = name; }
  void SetLabelFor(widgetset::ControlPeer& control) override;

 private:
  friend class NullApplication;
  friend class NullForm;

  // The native behaviour, once the form library has left the key or the text to the control.
  void ActOnKey(Key key, widgetset::Modifiers modifiers);
  void ReplaceSelection(const std::u32string& inserted);
  void MoveCaret(int position, bool extendSelection);
  void ChangeText(std::u32string text);
  void FocusEntered(widgetset::FocusReason reason);
  void Forget(const NullControl& control);

  NullForm& form_;
  widgetset::ControlKind kind_;
  widgetset::ControlEvents& events_;
  TRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  TColor background_ = clBtnFace;
  TColor textColor_ = clWindowText;
  TFont font_;
  TCursor cursor_ = TCursor::crDefault;
  bool defaultLook_ = false;
  std::string accessibleName_;
  const NullControl* labelFor_ = nullptr;
  std::u32string text_;
  int caret_ = 0;
  int anchor_ = 0;
  std::optional<widgetset::FocusReason> lastFocusReason_;
};

class NullForm final : public widgetset::FormPeer {
 public:
  NullForm(NullApplication& application, widgetset::FormEvents& events);
  ~NullForm() override;
  NullForm(const NullForm&) = delete;
  NullForm& operator=(const NullForm&) = delete;

  // What the form library asked.
  const TRect& OuterBounds() const { return outerBounds_; }
  TColor Color() const { return color_; }
  TSize ScrollExtent() const { return scrollExtent_; }
  bool Active() const;
  int ActivatedReports() const { return activatedReports_; }
  // The form's controls in their order of creation.
  const std::vector<NullControl*>& Controls() const { return controls_; }

  // The user resizes the window: the part of the client area that shows the controls.
  void ResizeClient(int width, int height);
  // The close button: true when the form library let the window close (it is hidden then).
  bool RequestClose();
  // Another program's window takes the activation, and gives it back.
  bool SwitchAway();
  bool SwitchTo();

  // widgetset::FormPeer
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void SetOuterBounds(const TRect& bounds) override;
  void SetColor(TColor color) override { color_ = color; }
  void SetScrollExtent(int width, int height) override;
  TSize ClientSize() const override { return clientSize_; }
  TPoint ScrollPosition() const override { return scrollPosition_; }
  void SetScrollPosition(const TPoint& position) override;
  void Show() override;
  bool Visible() const override { return visible_; }
  void Activate() override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  std::unique_ptr<widgetset::ControlPeer> CreateControl(widgetset::ControlKind kind,
                                                        widgetset::ControlEvents& events) override;

 private:
  friend class NullApplication;
  friend class NullControl;

  NullApplication& application_;
  widgetset::FormEvents& events_;
  std::string caption_;
  TRect outerBounds_;
  TColor color_ = clBtnFace;
  TSize scrollExtent_;
  TSize clientSize_;
  bool clientResized_ = false;
  TPoint scrollPosition_;
  bool visible_ = false;
  bool enabled_ = true;
  int activatedReports_ = 0;
  std::vector<NullControl*> controls_;
  // The control that gets the focus when the window becomes active, and the reason the form
  // library asked for it with while the window was not active.
  NullControl* windowFocus_ = nullptr;
  std::optional<widgetset::FocusReason> pendingReason_;
};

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

class NullApplication final : public widgetset::WidgetsetApplication {
 public:
  NullApplication(const std::string& programName, widgetset::ApplicationEvents& events);
  ~NullApplication() override;
  NullApplication(const NullApplication&) = delete;
  NullApplication& operator=(const NullApplication&) = delete;

  // What the form library asked.
  const std::string& ProgramName() const { return programName_; }
  const std::string& Title() const { return title_; }
  const std::string& Icon() const { return icon_; }
  const std::string& DesktopFileName() const { return desktopFileName_; }
  const std::vector<NullForm*>& Forms() const { return forms_; }
  // Every message box in the order they opened.
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }
  // The box that is open now, or null.
  const MessageBoxRecord* OpenMessageBox() const;
  bool Ran() const { return ran_; }
  std::optional<int> QuitCode() const { return quitCode_; }
  int MouseCaptureReleases() const { return mouseCaptureReleases_; }
  NullControl* FocusedControl() const { return focused_; }
  NullForm* ActiveForm() const { return activeForm_; }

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
  int PixelsPerInch() const override { return pixelsPerInch_; }
  int TextCellHeight(const TFont& font) const override;
  void SetTitle(const std::string& title) override { title_ = title; }
  void SetIcon(const std::string& resourceName) override { icon_ = resourceName; }
  void SetDesktopFileName(const std::string& desktopEntryId) override;
  std::unique_ptr<widgetset::FormPeer> CreateForm(widgetset::FormEvents& events) override;
  // Returns at once: the code given to Quit, or kStillRunning. The test acts as the user after
  // it, and reads QuitCode() for the end.
  int Run() override;
  void Quit(int exitCode) override;
  void ReleaseMouseCapture() override { ++mouseCaptureReleases_; }
  void ShowMessageBox(const std::string& text, const std::string& caption,
                      widgetset::MessageBoxIcon icon, widgetset::FormPeer* owner,
                      std::function<void(bool pressedOk)> dismissed) override;

 private:
  friend class NullControl;
  friend class NullForm;

  // The focused control, when the user's input can reach it.
  NullControl* InputTarget() const;
  bool TakesInput(const NullForm& form) const;
  void GiveFocus(NullControl& control, widgetset::FocusReason reason);
  void ActivateForm(NullForm& form);
  void DeactivateForm();
  void Dismiss(std::size_t box, bool pressedOk);
  void Forget(const NullForm& form);
  void Forget(const NullControl& control);

  std::string programName_;
  widgetset::ApplicationEvents& events_;
  int pixelsPerInch_;
  std::string title_;
  std::string icon_;
  std::string desktopFileName_;
  std::vector<NullForm*> forms_;
  std::vector<MessageBoxRecord> boxes_;
  std::vector<std::function<void(bool)>> dismissed_;
  bool ran_ = false;
  std::optional<int> quitCode_;
  int mouseCaptureReleases_ = 0;
  NullControl* focused_ = nullptr;
  NullForm* activeForm_ = nullptr;
};

// The screen's pixels per inch for the applications that start after this; 96 until set.
void SetScreenPixelsPerInch(int pixelsPerInch);

// The null application under the TApplication that exists now; null when there is none.
NullApplication* CurrentApplication();

// The null window or control under a form library object.
NullForm& PeerOf(const TForm& form);
NullControl& PeerOf(const TControl& control);

}  // namespace nullwidgetset
