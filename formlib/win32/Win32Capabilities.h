// What the Win32 widgetset does, and what it cannot, as the flags that the form library and the
// contract suite read.
//   [x] form: an overlapped window owned by the taskbar window (no taskbar entry of its own), its
//       client area a child window that scrolls the controls by its bars and the mouse wheel
//       (ScrollingClient)
//   [x] label: STATIC, one line or wrapped (SS_LEFT), no accelerator; edit field: EDIT with the
//       sunken client edge; button: BUTTON, BS_DEFPUSHBUTTON for the default look; memo: a
//       read-only multi-line EDIT with its vertical bar, no length limit, Ctrl+A of its own;
//       progress bar: the common controls' (Win32Peers)
//   [x] fonts by CreateFontW, "MS Sans Serif" where the window names its Linux stand-in; colours
//       by WM_CTLCOLOR*; cursors by WM_SETCURSOR, crHSplit made from its picture (Win32Graphics)
//   [x] keys: each control subclassed, so that the form library sees a key before the control;
//       focus reasons: Mouse for a click, else Other (Win32Peers, KeyReport)
//   [x] WindowActivated on every WM_ACTIVATE that activates a form, and on ActivateWindow
//   [x] MoveCaret by the field's own Left and Right; WM_PASTE inserts PastedText by
//       EM_REPLACESEL, undoable; EN_CHANGE and BN_CLICKED reflected to the control (Win32Peers)
//   [x] toolkitScalingOff: the process is DPI-aware; screenDensities: it reads the screen's
//       density
//   [x] nestedLoop; the box: MessageBoxW owned by the taskbar window; endRequests at the end of
//       the session and the taskbar's Close, and the regional settings' change, at the taskbar
//       window (TaskbarWindow); Windows may end the process as soon as WM_ENDSESSION returns,
//       before the loop has ended
//   [x] accessible names: each field's own, by Dynamic Annotation and by its answer to
//       WM_GETOBJECT, as no label stands just above a field in the z-order (AccessibleName)
//   [x] secondForms: more forms owned by the taskbar window, hidden by SW_HIDE; the clipboard by
//       SetClipboardData (Clipboard); Post: a queue under a mutex that a private message to a
//       message-only window runs (PostedCalls)
//   [x] contextMenus: the field's WM_CONTEXTMENU (right click, the Menu key, Shift+F10) shows a
//       menu of ours: the EDIT's own items, worded by the system, then the form library's
//       (EditMenu); systemMenus: the items appended to GetSystemMenu, chosen by WM_SYSCOMMAND
//   [x] closeRequests; SetIcon, ReleaseMouseCapture; a failure to start goes to onStartupFailure
//   [ ] a button's caption in its colour: BUTTON draws it in the system's button-text colour
//   [ ] SetDesktopFileName left empty: Windows groups a program's windows by the executable
#pragma once

#include "formlib/Widgetset.h"

inline constexpr widgetset::Capabilities kWin32Capabilities{};
