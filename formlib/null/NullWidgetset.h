// The null widgetset: the contract of formlib/Widgetset.h kept in memory, with no toolkit, so that
// the real window runs in a test on any machine (link formlib and formlib-null together:
// target_link_formlib(<target> PRIVATE null)). It records what the form library asked and lets
// the test act as the user.
//
// Reaching it: CurrentApplication() while a TApplication exists; PeerOf(form) and
// PeerOf(control) (tests/support/NullPeers.h) for the native window or control of a form library
// object; each form's Controls() in their order of creation. SetScreenPixelsPerInch chooses the
// screen before the application starts.
//
// Recorded, read back at any time:
//   application: pixels per inch, title, icon, forms, every message box, the quit code;
//   form: caption, colour, scroll position, client size, visible, enabled, active, how often
//         WindowActivated was reported, its controls' stacking;
//   control: bounds, visible, enabled, colours, font, cursor, text, caret and selection,
//            focus and the reason last reported with it, default look, accessible name.
//
// Acting as the user: each action returns false, doing nothing, when it cannot reach its target
// (nothing focused, a message box open, a hidden or disabled window or control).
//   Type, Paste, PressKey: at the focused control. A key goes to the form library first
//     (FocusableEvents::KeyPressed); when it leaves the key alone, the control acts natively: in an
//     edit field Left, Right, Home and End move the caret (Shift extends the selection), Up and
//     Down nothing (the form library moves the caret on them),
//     Backspace and Delete delete, Space and typed characters replace the selection; on a button
//     Space presses it. Enter never presses a button natively.
//   MouseClick: activates the control's window, gives the control the focus with reason Mouse,
//     puts an edit field's caret before the character under the point (each character half as
//     wide as the font's pixel height, the text from the field's left edge), or at the end of its
//     text when no point is given, presses a button. RightClick: the same,
//     and an edit field opens its context menu (also the Menu key and Shift+F10): its own "Copy"
//     and "Select All", then the form library's items; OpenMenu() and NullEdit::ChooseMenuItem.
//   In a memo: the arrows, Home and End (Shift extends), Ctrl+A and Ctrl+C (to Clipboard()).
//   RunPostedCalls and WaitForPostedCall: the test is the loop that runs what other threads
//     Post.
//   ResizeClient, RequestClose, SwitchAway and SwitchTo (another program's window taking and
//     giving back the activation), ChooseSystemMenuItem on a form; PressOk, EndSession and
//     ChangeSettings on the application.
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
//   [x] forms and controls, every request of the peers recorded
//   [x] focus with its reason, the focus kept per window and given back on activation
//   [x] keys, typing, mouse clicks; a paste inserts what the form library makes of it
//       (EditEvents::PastedText); MoveCaret by characters; SetText reports no TextChanged
//   [x] the stacking: each new control above those before it, SendToBack beneath them all
//   [x] WindowActivated every time a window becomes active: shown, switched to, ActivateWindow
//   [x] colours and fonts as the form library resolved them; the system colours: black text on
//       the light grey face
//   [x] scroll extent and position, clamped to the scroll range; the client area resized
//   [x] the message box, open until PressOk; dismissed(false) when Quit ends the loop under it
//   [x] the screen's pixels per inch, chosen before the start
//   [x] secondForms: Hide, the memo (NullMemo), the progress bar and labels that wrap (taken,
//       nothing drawn), the clipboard, Post from any thread into a queue under a lock
//   [x] contextMenus, systemMenus: the items recorded, chosen by the test
//   [x] endRequests: EndSession reports EndRequested; closeRequests: RequestClose
//   [x] screenDensities: SetScreenPixelsPerInch; toolkitScalingOff; the icon recorded
//   [ ] nestedLoop: Run returns at once (below); the test is the loop
//   [x] start-up: the null window system always starts, so nothing reaches onStartupFailure
// Nothing is drawn: fonts are measured by the rule above.
#pragma once

#include "formlib/Widgetset.h"
#include "formlib/null/NullApplication.h"
#include "formlib/null/NullControl.h"
#include "formlib/null/NullEdit.h"
#include "formlib/null/NullForm.h"
#include "formlib/null/NullMemo.h"

namespace nullwidgetset {

inline constexpr widgetset::Capabilities kNullCapabilities{
    .nestedLoop = false,
};

// The screen's pixels per inch for the applications that start after this; 96 until set.
void SetScreenPixelsPerInch(int pixelsPerInch);

// The null application under the TApplication that exists now; null when there is none.
NullApplication* CurrentApplication();

}  // namespace nullwidgetset
