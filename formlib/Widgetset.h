// The contract between the form library and a widgetset: the one thing that each widgetset's
// folder (formlib/qt, formlib/web, formlib/win32, and formlib/null for the tests) implements.
//
// The form library keeps every rule of the window itself: the tab cycle, which control is active,
// AutoSelect, the reason the focus came by, the keys of a focused button (Enter never presses one
// natively), the caret on Up and Down, the first line of a paste, the labels beneath the fields
// and buttons, when a text change is reported (never for its own SetText), the default-button
// look, the error guard, the scaling, the program-modal box's disabling and restoring, and the end
// of the program. A widgetset only draws and reports: it makes a native window and native
// controls, sets what it is told on them, and reports what the user did through the events below,
// each of which is noexcept and guarded by the form library where it receives it.
//
// A widgetset provides:
//   - widgetset::CreateApplication, once per application object;
//   - a form peer and one peer class per kind of control (label, edit field, button, and for the
//     forms beside the main one the memo and the progress bar), made through WidgetsetApplication
//     and FormPeer.
// Everything happens on the thread that made the application, but for Post, which any thread may
// call to run something on it. What a toolkit cannot do, a port declares in Capabilities; the
// requests that go with a flag have empty defaults here, so that a port that leaves the flag false
// need not write them.
// Text crosses the contract as UTF-8; positions and sizes are pixels, a form's control positions
// relative to its client area's top-left corner. One pixel of a form is one device pixel: a
// widgetset turns its toolkit's own scaling off, and the forms scale themselves to the screen.
//
// The enumerations carry explicit values: the web widgetset's page side (formlib/web/*.js) mirrors
// them, and a test compares the two.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formlib/Graphics.h"

namespace widgetset {

// How the focus came to a control. AutoSelect selects an edit field's text for all but Mouse.
// A widgetset reports what it saw (Mouse, Activation, Other); the form library keeps the reason
// of its own SetFocus until the focus arrives, so a late focus event needs nothing kept.
enum class FocusReason {
  Mouse = 0,       // a click on the control
  Keyboard = 1,    // Tab, Shift+Tab, an arrow key on a button, or the form giving the first focus
  Activation = 2,  // the control's window became active again, or the form library restored it
  Other = 3,       // anything else: the program or a test setting the focus
};

// The keys that the form library gives a meaning to; every other key is Other.
enum class Key {
  Tab = 0,
  Enter = 1,
  Space = 2,
  Escape = 3,
  Left = 4,
  Right = 5,
  Up = 6,
  Down = 7,
  Other = 8,
};

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// A colour as a widgetset draws it: the form library has resolved the system colours.
struct Rgb {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A font as a widgetset draws it: the character height in pixels without internal leading.
struct Typeface {
  std::string Name;
  int PixelHeight = 11;
  bool Bold = false;
};

// What a control that takes the focus reports; implemented by TWinControl. Every event here and
// below is noexcept: the form library guards each where it receives it, so a widgetset calls them
// from any handler of its toolkit without guarding anything itself.
class FocusableEvents {
 public:
  // The native control received the keyboard focus. reason: what the widgetset saw (a click is
  // Mouse, the window's own giving back Activation, anything else Other); the form library keeps
  // the reason that its own SetFocus gave until then, so a widgetset need not.
  virtual void FocusEntered(FocusReason reason) noexcept = 0;
  // A key went down while the control had the focus, before the native control saw it. True: the
  // form library has acted on it, and the widgetset must neither pass it on nor let the native
  // control act on it (no Tab moving the focus, no Enter or Space pressing a button twice). False:
  // the native control acts as it would. Enter on a button is always true.
  virtual bool KeyPressed(Key key, Modifiers modifiers) noexcept = 0;

 protected:
  ~FocusableEvents() = default;
};

// What an edit field's peer reports; implemented by TEdit.
class EditEvents : public virtual FocusableEvents {
 public:
  // The field's text changed (typing, deleting, pasting, cutting, undoing): reported once for each
  // change. A change that SetText causes may be reported too; the form library ignores it.
  virtual void TextChanged() noexcept = 0;
  // The user pastes or drops offered into the field: returns what the field inserts in place of
  // its selection, as one change and one step of its undo history.
  virtual std::string PastedText(const std::string& offered) noexcept = 0;
  // The user chose the item of that index among those that EditPeer::SetMenuItems added to the
  // field's context menu: reported once the menu has gone.
  virtual void MenuItemChosen(int index) noexcept = 0;

 protected:
  ~EditEvents() = default;
};

// What a button's peer reports; implemented by TButton.
class ButtonEvents : public virtual FocusableEvents {
 public:
  // The button was pressed by the mouse, by Space or by Click (Enter comes through KeyPressed).
  virtual void Clicked() noexcept = 0;

 protected:
  ~ButtonEvents() = default;
};

// What every native control on a form's client area does. A port implements the three kinds
// below, each with its own class; the parts they share it may implement once, in a class that
// derives virtually from ControlPeer as the kinds do.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;

  virtual void SetBounds(const TRect& bounds) = 0;
  // A control that is hidden or disabled while it has the focus loses it, wherever the toolkit
  // puts it then; it takes no focus again until it is shown and enabled.
  virtual void SetVisible(bool visible) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // A label's surface and text, an edit field's text area and text, a button's face and caption.
  virtual void SetColors(Rgb background, Rgb text) = 0;
  virtual void SetFont(const Typeface& font) = 0;
  // crDefault is the arrow, and over an edit field the text cursor. picture: the cursor's, for a
  // cursor that the toolkit lacks (crHSplit); empty for the others.
  virtual void SetCursor(TCursor cursor, const CursorPicture& picture) = 0;
  // What a screen reader announces: the control's name.
  virtual void SetAccessibleName(const std::string& name) = 0;
};

// A control that takes the focus: an edit field or a button.
class FocusablePeer : public virtual ControlPeer {
 public:
  // Gives the control the keyboard focus, reporting FocusEntered; in a window that is not active,
  // once the window becomes active.
  virtual void SetFocus(FocusReason reason) = 0;
};

// A caption drawn on the form; it never takes the focus and reports nothing.
class LabelPeer : public virtual ControlPeer {
 public:
  virtual void SetText(const std::string& text) = 0;
  // Each new control lies above those made before it on its form; this puts the label beneath
  // them all.
  virtual void SendToBack() = 0;
  // The control the label names for a screen reader; a toolkit that names its controls by their
  // accessible names alone does nothing.
  virtual void SetLabelFor(FocusablePeer& /*control*/) {}
  // Wraps the caption at the label's width, between words, instead of one line; asked only of a
  // port with secondForms (the main window's labels never wrap).
  virtual void SetWordWrap(bool /*wrap*/) {}
};

// A single-line edit field.
class EditPeer : public virtual FocusablePeer {
 public:
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SelectAll() = 0;
  // Moves the caret by that many characters (negative: back), within the text; extending the
  // selection from its anchor, or else leaving none.
  virtual void MoveCaret(int characters, bool extendSelection) = 0;
  // The items that the field's own context menu (right click, the Menu key, Shift+F10) shows
  // after the toolkit's standard ones (Copy, Select All, ...), which stay as they are; choosing
  // one reports EditEvents::MenuItemChosen. Asked only of a port with contextMenus.
  virtual void SetMenuItems(const std::vector<std::string>& /*captions*/) {}
};

// A read-only text of many lines, wrapped at the control's width anywhere in a word, with a
// vertical scroll bar: the user scrolls it, selects in it and copies from it by the keyboard and
// the mouse, and changes nothing. A text of a million characters shows without holding the
// window up. Made only by a port with secondForms.
class MemoPeer : public virtual FocusablePeer {
 public:
  virtual std::string Text() const = 0;
  // Replaces the text whole; the view goes back to its start and nothing is selected.
  virtual void SetText(const std::string& text) = 0;
};

// A bar that shows how far a piece of work has come, from 0 to 100 percent; it never takes the
// focus. Made only by a port with secondForms.
class ProgressBarPeer : public virtual ControlPeer {
 public:
  virtual void SetPercent(int percent) = 0;
};

// A push button.
class ButtonPeer : public virtual FocusablePeer {
 public:
  virtual void SetText(const std::string& caption) = 0;
  // The heavier border of the default button, which goes with the focus.
  virtual void SetDefaultLook(bool isDefault) = 0;
  // Pushes the button as the mouse would (it reports Clicked).
  virtual void Click() = 0;
};

// What a form's peer reports; implemented by TForm.
class FormEvents {
 public:
  // The window became active: reported every time (shown, clicked, switched to, or by
  // ActivateWindow after a box); the form gives the focus back to its active control, or to the
  // first control of its tab cycle.
  virtual void WindowActivated() noexcept = 0;
  // The close button, the system menu's Close, Alt+F4 or the taskbar's Close. True: the window
  // may close, and the widgetset hides it; false: it stays as it is.
  virtual bool CloseRequested() noexcept = 0;
  // The user chose the item of that index among those that FormPeer::SetSystemMenuItems added to
  // the window's system menu.
  virtual void SystemMenuItemChosen(int index) noexcept = 0;

 protected:
  ~FormEvents() = default;
};

// A top-level native window with a client area that scrolls its controls.
class FormPeer {
 public:
  virtual ~FormPeer() = default;

  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // The outer rectangle on the screen, frame and title bar included.
  virtual void SetOuterBounds(const TRect& bounds) = 0;
  virtual void SetColor(Rgb color) = 0;
  // How far the visible controls reach from the client area's top-left corner: the client area
  // shows scroll bars while it is smaller.
  virtual void SetScrollExtent(int width, int height) = 0;
  // The part of the client area that shows the controls: its size without the scroll bars.
  virtual TSize ClientSize() const = 0;
  // How far the client area is scrolled: the point of the extent at its top-left corner.
  virtual TPoint ScrollPosition() const = 0;
  // Scrolls the client area to bring that point of the extent to its top-left corner, as far as
  // the scroll range allows.
  virtual void SetScrollPosition(const TPoint& position) = 0;

  // Shows the window and activates it (reporting WindowActivated).
  virtual void Show() = 0;
  // Hides the window; the focus leaves it, and no activation goes to it until it shows again. Asked
  // only of a port with secondForms (the main window is never hidden).
  virtual void Hide() {}
  virtual bool Visible() const = 0;
  // Activates the window again (after a box), reporting WindowActivated by the time it returns.
  virtual void ActivateWindow() = 0;
  virtual bool Enabled() const = 0;
  // A disabled window takes no input and still repaints.
  virtual void SetEnabled(bool enabled) = 0;

  // The form's controls, each above those made before it; they go before the form.
  virtual std::unique_ptr<LabelPeer> CreateLabel() = 0;
  virtual std::unique_ptr<EditPeer> CreateEdit(EditEvents& events) = 0;
  virtual std::unique_ptr<ButtonPeer> CreateButton(ButtonEvents& events) = 0;
  // The kinds of the forms beside the main one, made only by a port with secondForms.
  virtual std::unique_ptr<MemoPeer> CreateMemo(FocusableEvents& /*events*/) { return nullptr; }
  virtual std::unique_ptr<ProgressBarPeer> CreateProgressBar() { return nullptr; }

  // The items that the window's system menu (the title bar's menu, Alt+Space) shows after a
  // separator beneath its own; choosing one reports FormEvents::SystemMenuItemChosen. Asked only
  // of a port with systemMenus.
  virtual void SetSystemMenuItems(const std::vector<std::string>& /*captions*/) {}
};

// What the application's peer reports; implemented by TApplication.
class ApplicationEvents {
 public:
  // The regional settings changed.
  virtual void SettingsChanged() noexcept = 0;
  // The system asks the program to end: the end of the desktop or logon session, SIGTERM or
  // SIGHUP. The form library ends the loop with exit code 0, without asking the windows.
  virtual void EndRequested() noexcept = 0;

 protected:
  ~ApplicationEvents() = default;
};

enum class MessageBoxIcon { None = 0, Error = 1 };

// The pixels per inch of a screen that a toolkit cannot measure, and of the design screen.
inline constexpr int kStandardPixelsPerInch = 96;

// What a widgetset can do of what a toolkit may not allow; true when it can. A port declares its
// flags once (the checklist atop the port names each flag it leaves false, and why); the form
// library asks nothing of a widgetset that it cannot do, and the contract suite skips the cases
// that it cannot reach. What a port may simply leave undone has an empty default instead of a
// flag (SetIcon, SetDesktopFileName, ReleaseMouseCapture).
struct Capabilities {
  // CloseRequested for the close button and the other ways of closing a window; false: the
  // toolkit closes it without asking (a browser's tab).
  bool closeRequests = true;
  // EndRequested at the end of the session, SIGTERM or SIGHUP; false: the program ends unasked.
  bool endRequests = true;
  // PixelsPerInch other than 96: the forms scale themselves to the screen.
  bool screenDensities = true;
  // The toolkit's own scaling turned off, one form pixel one device pixel; false: the toolkit
  // (a browser's zoom) scales the forms itself, and PixelsPerInch is 96.
  bool toolkitScalingOff = true;
  // Run runs the loop, and ShowMessageBox returns once the box is gone; false: Run returns at
  // once (the browser's loop, or the test as the loop), dismissed comes later, and the program
  // keeps its application object past Run, for the loop that goes on without it.
  bool nestedLoop = true;
  // Forms beside the main one, each a window of its own shown and hidden while the main one goes
  // on (FormPeer::Hide), with the memo and the progress bar (CreateMemo, CreateProgressBar),
  // labels that wrap, the clipboard (SetClipboardText), and calls posted from the program's other
  // threads (Post); false: the program shows no second form (the page, which shows its own).
  bool secondForms = true;
  // An edit field's own context menu takes the form library's items (EditPeer::SetMenuItems);
  // false: the field has no menu of the port's making (a browser's own menu).
  bool contextMenus = true;
  // A window's system menu takes the form library's items (FormPeer::SetSystemMenuItems); false:
  // the window system owns that menu (X11's window managers) or there is none.
  bool systemMenus = true;
};

// The window system: start, loop, screen, title, the message box.
class WidgetsetApplication {
 public:
  virtual ~WidgetsetApplication() = default;

  // What this widgetset can do; the same for every application object of one widgetset.
  virtual Capabilities Supports() const = 0;

  // The screen's vertical pixels per inch, read as the application starts.
  virtual int PixelsPerInch() const = 0;
  // The height in pixels of a line of text in the font: ascent plus descent, internal leading
  // included.
  virtual int TextCellHeight(const Typeface& font) const = 0;
  // The desktop's colour of that system colour index (the low byte of a system TColor: 8 the
  // window text, 15 the face of windows and buttons).
  virtual Rgb SystemColor(int index) const = 0;

  // ApplicationTitle: what stands for the program beside the window's caption (taskbar entry,
  // document title).
  virtual void SetTitle(const std::string& title) = 0;
  // The program icon, from the resource of that name; also every window's icon. A port whose
  // toolkit shows no program icon (the page's stands in its head) leaves it empty.
  virtual void SetIcon(const std::string& /*resourceName*/) {}
  // The desktop entry that the program's windows belong to, where the desktop has such a thing
  // (left empty elsewhere).
  virtual void SetDesktopFileName(const std::string& /*desktopEntryId*/) {}

  virtual std::unique_ptr<FormPeer> CreateForm(FormEvents& events) = 0;

  // Runs the message loop until Quit; returns the code given to Quit. A widgetset whose loop is
  // the browser's returns at once, and the program lives on in its event handlers.
  virtual int Run() = 0;
  // Ends the loop with the code once control returns to it; windows stay as they are. Asking
  // again changes nothing.
  virtual void Quit(int exitCode) = 0;
  // Makes whichever window holds the mouse capture let go of it (left empty by a port whose
  // toolkit holds none).
  virtual void ReleaseMouseCapture() {}

  // Puts the text on the desktop's clipboard, as Copy does. Asked only of a port with secondForms.
  virtual void SetClipboardText(const std::string& /*text*/) {}
  // The one request that any thread may make: runs call on the application's thread from its
  // loop, soon after, in the order posted (a posted event, a queued call, PostMessage, a task of
  // the browser's loop; the null one's test pumps its queue). Calls still pending when the
  // application object goes are dropped, never run. call throws nothing: the form library guards
  // it. Asked only of a port with secondForms.
  virtual void Post(std::function<void()> /*call*/) {}

  // Shows a message box with one OK button, modal to the whole program, above owner (null: the
  // widgetset's own choice), and calls dismissed once it is gone: true when the user pressed OK,
  // false when the loop ended under it. The form library has disabled the forms before; the
  // widgetset keeps its own windows from input while the box is open. A widgetset with a nested
  // loop calls dismissed before it returns; the browser's calls it later. dismissed throws
  // nothing: the form library guards it.
  virtual void ShowMessageBox(const std::string& text, const std::string& caption,
                              MessageBoxIcon icon, FormPeer* owner,
                              std::function<void(bool pressedOk)> dismissed) = 0;
};

// Receives the one-line reason when the window system cannot start; it must not return.
using StartupFailure = std::function<void(const std::string& reason)>;

// Connects to the window system; programName is the name it knows the program by. Until Run
// starts the loop, a failure of the window system goes to onStartupFailure. Each widgetset
// defines it; the program hands it to TApplication where it starts, so that the form library
// names no widgetset's symbol.
std::unique_ptr<WidgetsetApplication> CreateApplication(const std::string& programName,
                                                        ApplicationEvents& events,
                                                        StartupFailure onStartupFailure);

}  // namespace widgetset
