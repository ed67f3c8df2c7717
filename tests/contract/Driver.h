// What a user does to the real main window, Form1 of Cel_Farh built as the program builds it, and
// to the exact count's window that it opens (ExactCountForm), and what the user sees of them,
// through one widgetset. Each widgetset's driver (qt/, null/, web/,
// win32/) implements it in one small file; the cases are written once against it.
//
// Controls are named as in Cel_Farh ("Edit1", "Button2", ...) and ExactCountForm ("DigitsMemo",
// "CloseButton", ...). Positions are pixels in the form's
// client area, its scrolled extent's top-left corner at 0, 0.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formlib/Graphics.h"
#include "formlib/Widgetset.h"

namespace contract {

// The program's path as the drivers give it to the application object, and the title derived
// from it, which captions the error box.
inline constexpr char kExecutablePath[] = "/opt/suriettive/SURIETTIVE.EXE";
inline constexpr char kApplicationTitle[] = "Suriettive";

// Menu is the context-menu key; A and C are the letters, for Ctrl+A and Ctrl+C.
enum class Key {
  Tab,
  Enter,
  KeypadEnter,
  Space,
  Escape,
  Left,
  Right,
  Up,
  Down,
  Backspace,
  Menu,
  F10,
  A,
  C
};

// The ways a user opens a field's context menu.
enum class MenuWay { RightClick, MenuKey, ShiftF10 };

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// An edit field's selection as the user sees it: the selected text and where the caret stands.
struct Selection {
  std::string selected;
  int caret = 0;
};

// The error box as it was while open.
struct SeenBox {
  std::string text;
  std::string caption;
  bool formEnabled = true;  // could Form1 be reached while the box was open
};

// What a driver may be unable to do, as its widgetset declares.
enum class Reach {
  SessionEnd,
  CloseButton,
  OtherScreenDensity,
  SecondForms,
  ContextMenu,
  SystemMenu
};

class Driver {
 public:
  virtual ~Driver() = default;

  // Sets up the program's application object as the program does, on a screen of pixelsPerInch,
  // and builds Form1, hidden.
  virtual void Start(int pixelsPerInch) = 0;
  // Shows Form1 and waits until it is active.
  virtual void Show() = 0;
  // Destroys Form1 and the application object.
  virtual void Finish() = 0;

  // What a user does. Keys go to the control that has the focus.
  virtual void Press(Key key, Modifiers modifiers = {}) = 0;
  // Types the characters at the caret, over the selection.
  virtual void Type(const std::string& text) = 0;
  // Puts the text on the clipboard and pastes it with Ctrl+V.
  virtual void Paste(const std::string& text) = 0;
  // A left click at that point of the control.
  virtual void Click(const std::string& control, TPoint at) = 0;
  // Resizes the window so that its client area has that size.
  virtual void ResizeClient(TSize size) = 0;
  // The window's close button.
  virtual void Close() = 0;
  // The desktop session ends (or the system asks the program to end).
  virtual void EndSession() = 0;
  // Another window takes the activation, then the user switches back to Form1; returns once Form1
  // is active again.
  virtual void SwitchAwayAndBack() = 0;

  // The flags that the driver's widgetset declares.
  virtual widgetset::Capabilities Supports() const = 0;
  // Why the driver cannot do that, from the flags (the case is skipped), or null.
  const char* Unreachable(Reach what) const;

  // Places the caret in an edit field without selecting: the test's own setting.
  virtual void PlaceCaret(const std::string& edit, int position) = 0;

  // Opens the field's context menu: a right click on it, or the keys at the focused control.
  virtual void OpenContextMenu(const std::string& edit, MenuWay way) = 0;
  // The captions of the open context menu, in their order, separators left out; empty when no
  // menu is open.
  virtual std::vector<std::string> MenuItems() const = 0;
  // Clicks the item of the open context menu that has that caption.
  virtual void ChooseMenuItem(const std::string& caption) = 0;
  // Chooses the item of Form1's system menu that has that caption.
  virtual void ChooseSystemMenuItem(const std::string& caption) = 0;
  // Runs the message loop until done holds, the program's other threads reporting meanwhile.
  virtual void RunUntil(const std::function<bool()>& done) = 0;

  // Runs the message loop and does action in it; the loop's exit code when the action asked the
  // program to end, nothing when the program runs on.
  virtual std::optional<int> ExitCodeAfter(const std::function<void()>& action) = 0;
  // Does action; when the error box opens, describes it and presses its OK button.
  virtual std::optional<SeenBox> PressOkOnBoxDuring(const std::function<void()>& action) = 0;

  // What the user sees.
  // The name of the control with the keyboard focus; "nothing" or "elsewhere" otherwise.
  virtual std::string Focused() const = 0;
  virtual std::string Text(const std::string& control) const = 0;
  virtual bool Shown(const std::string& control) const = 0;
  virtual Selection SelectionIn(const std::string& edit) const = 0;
  // The heavier border of the default button.
  virtual bool DefaultLooking(const std::string& button) const = 0;
  virtual TRect Bounds(const std::string& control) const = 0;
  // The part of the client area that shows the controls, without scroll bars.
  virtual TSize ClientSize() const = 0;
  virtual TPoint ScrollPosition() const = 0;
  virtual bool FormEnabled() const = 0;
  // What the clipboard holds as text.
  virtual std::string ClipboardText() const = 0;
};

// The driver of the widgetset that the suite is built with.
std::unique_ptr<Driver> MakeDriver();

}  // namespace contract
